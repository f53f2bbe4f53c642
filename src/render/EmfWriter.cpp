#include "render/EmfWriter.h"

#include "render/EmfBuilder.h"
#include "render/Metafile.h"
#include "render/Overloaded.h"

#include <uemf.h>

#include <algorithm>

namespace orvane {

QByteArray EmfWriter::write(const Metafile &metafile, QSize frameSize)
{
    // Room for the pictures up front.
    quint32 expected = 1 << 16;
    for (const MetafileRecord &r : metafile.records())
        if (const auto *picture = std::get_if<record::Image>(&r))
            expected += static_cast<quint32>(picture->image.sizeInBytes());
    EmfBuilder emf(expected);
    emf.header(frameSize, metafile.size());
    const auto write = Overloaded{
        [&](const record::Pen &r) {
            emf.pen(std::max(1, r.width), toQColor(r.colour), U_PS_SOLID | U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND);
        },
        [&](const record::Font &r) { emf.font(r.font); },
        [&](const record::TextColour &r) { emf.textColour(toQColor(r.colour)); },
        [&](const record::FillRect &r) { emf.fillRect(r.rect, toQColor(r.colour)); },
        [&](const record::Ellipse &r) { emf.ellipse(r.box); },
        [&](const record::RoundRect &r) { emf.roundRect(r.box, r.corner); },
        [&](const record::Polygon &r) { emf.polygon(r.points); },
        [&](const record::MoveTo &r) { emf.moveTo(r.at); },
        [&](const record::LineTo &r) { emf.lineTo(r.to); },
        [&](const record::Text &r) { emf.text(r.at, r.text, r.dx); },
        [&](const record::Image &r) { emf.image(r.dest, r.image, U_SRCCOPY); },
    };
    for (const MetafileRecord &r : metafile.records())
        std::visit(write, r);
    return emf.finish();
}

} // namespace orvane
