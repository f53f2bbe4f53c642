#include "render/EmfWriter.h"

#include "render/EmfBuilder.h"
#include "render/Metafile.h"
#include "render/Overloaded.h"
#include "render/ResolvedFont.h"
#include "render/UprightText.h"

#include <uemf.h>

#include <algorithm>
#include <optional>

namespace orvane {
namespace {

// A font as receivers draw it alike: a cell height as the character height it gives (its
// face's em), and the natural average width as width 0. Receivers that measure a
// Japanese face's cell or average width otherwise than GDI does would draw every
// character smaller, moved or squeezed.
LogFont asWritten(LogFont font)
{
    const ResolvedFont &resolved = ResolvedFont::of(font);
    if (font.height > 0)
        font.height = -resolved.qfont().pixelSize();
    if (font.width > 0 && qFuzzyCompare(resolved.stretch(), 1.0))
        font.width = 0;
    return font;
}

} // namespace

QByteArray EmfWriter::write(const Metafile &metafile)
{
    // Room for the pictures up front.
    quint32 expected = 1 << 16;
    for (const MetafileRecord &r : metafile.records())
        if (const auto *picture = std::get_if<record::Image>(&r))
            expected += static_cast<quint32>(picture->image.sizeInBytes());
    EmfBuilder emf(expected);
    emf.header(metafile.size(), metafile.size());
    // A font is selected when text is written in it: a vertical text is written in the
    // plain face, one record per character.
    LogFont font;
    std::optional<LogFont> selected;
    const auto write = Overloaded{
        [&](const record::Pen &r) {
            emf.pen(std::max(1, r.width), toQColor(r.colour), U_PS_SOLID | U_PS_ENDCAP_ROUND | U_PS_JOIN_ROUND);
        },
        [&](const record::Font &r) { font = r.font; },
        [&](const record::TextColour &r) { emf.textColour(toQColor(r.colour)); },
        [&](const record::FillRect &r) { emf.fillRect(r.rect, toQColor(r.colour)); },
        [&](const record::Ellipse &r) { emf.ellipse(r.box); },
        [&](const record::RoundRect &r) { emf.roundRect(r.box, r.corner); },
        [&](const record::Polygon &r) { emf.polygon(r.points); },
        [&](const record::MoveTo &r) { emf.moveTo(r.at); },
        [&](const record::LineTo &r) { emf.lineTo(r.to); },
        [&](const record::Text &r) {
            for (const TextRecordPart &part : textRecordParts(font, r.at, r.text, r.dx)) {
                if (selected != part.font) {
                    emf.font(asWritten(part.font));
                    selected = part.font;
                }
                emf.text(part.at, part.text, part.dx);
            }
        },
        [&](const record::Image &r) { emf.image(r.dest, r.image, U_SRCCOPY); },
    };
    for (const MetafileRecord &r : metafile.records())
        std::visit(write, r);
    return emf.finish();
}

} // namespace orvane
