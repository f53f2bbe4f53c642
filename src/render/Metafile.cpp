/*
 * Replays and serialises a Metafile. playOn passes each recorded variant to the matching
 * DrawTarget call, in recording order. play wraps that in a PainterTarget under a stretching
 * transform, or lets a picture from outside play itself. toEmf goes through EmfWriter, rescaling
 * the recording when the frame differs. toWmf reads those EMF bytes back as a MetafilePicture and
 * writes that picture out as WMF.
 */
#include "render/Metafile.h"

#include "render/EmfWriter.h"
#include "render/Overloaded.h"
#include "render/PainterTarget.h"
#include "render/ScaledRecording.h"
#include "render/playback/MetafilePicture.h"

#include <QPainter>

namespace orvane {

Metafile Metafile::ofPicture(MetafilePicture picture, QSize nominalSize)
{
    Metafile metafile(nominalSize);
    metafile.m_picture = std::move(picture);
    return metafile;
}

void Metafile::playOn(DrawTarget &target) const
{
    // One lambda per record alternative; a Text record's dx advances are not passed on, since
    // textOut takes only a position and a string.
    const auto call = Overloaded{
        [&](const record::Pen &r) { target.setPen(r.width, r.colour); },
        [&](const record::Font &r) { target.setFont(r.font); },
        [&](const record::TextColour &r) { target.setTextColour(r.colour); },
        [&](const record::FillRect &r) { target.fillRect(r.rect, r.colour); },
        [&](const record::Ellipse &r) {
            target.ellipse(r.box.left(), r.box.top(), r.box.right(), r.box.bottom());
        },
        [&](const record::RoundRect &r) {
            target.roundRect(r.box.left(), r.box.top(), r.box.right(), r.box.bottom(), r.corner.width(),
                             r.corner.height());
        },
        [&](const record::Polygon &r) { target.polygon(r.points); },
        [&](const record::MoveTo &r) { target.moveTo(r.at.x(), r.at.y()); },
        [&](const record::LineTo &r) { target.lineTo(r.to.x(), r.to.y()); },
        [&](const record::Text &r) { target.textOut(r.at.x(), r.at.y(), r.text); },
        [&](const record::Image &r) { target.stretchImage(r.dest, r.image); },
    };
    // Order matters: pen, font and text colour records set the state that the drawing records
    // after them use.
    for (const MetafileRecord &r : m_records)
        std::visit(call, r);
}

void Metafile::play(QPainter &painter, const QRectF &target) const
{
    if (m_picture) {
        m_picture->play(painter, target);
        return;
    }
    // An empty nominal size would divide by zero in the scale below, so nothing is drawn.
    if (m_size.isEmpty())
        return;
    // save and restore keep the translation, the scale and PainterTarget's hints and brush from
    // reaching the caller's painter.
    painter.save();
    painter.translate(target.topLeft());
    // A nominal 100 by 50 stretched over a 200 by 200 target scales by 2 across and 4 down.
    painter.scale(target.width() / m_size.width(), target.height() / m_size.height());
    PainterTarget surface(painter, m_size);
    playOn(surface);
    painter.restore();
}

QByteArray Metafile::toEmf(QSize frameSize) const
{
    // A picture from outside keeps its own records and only takes the new frame.
    if (m_picture)
        return m_picture->toEmf(frameSize.isEmpty() ? m_size : frameSize);
    // A frame of the nominal size needs no rescaled recording.
    if (frameSize.isEmpty() || frameSize == m_size)
        return EmfWriter::write(*this);
    return EmfWriter::write(scaledRecording(*this, frameSize));
}

QByteArray Metafile::toWmf(QSize frameSize) const
{
    const QSize frame = frameSize.isEmpty() ? m_size : frameSize;
    if (m_picture)
        return m_picture->toWmf(frame);
    // The enhanced form, played once more onto the Windows metafile writer.
    const Result<MetafilePicture> picture = MetafilePicture::read(toEmf(frame));
    // If the EMF cannot be built or read back, the WMF is empty as well.
    return picture ? picture->toWmf(frame) : QByteArray();
}

} // namespace orvane
