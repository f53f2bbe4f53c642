/*
 * Plays metafile drawing onto a QPainter. The constructor saves the painter's state and turns on
 * antialiasing, and the destructor restores it, so changes made through the surface are undone
 * when it is destroyed. Fills and strokes are first cut to reach(), which is a rectangle around
 * the device mapped back through the current transform. Text is drawn through the font cache's
 * resolved fonts, either whole or character by character. Images are drawn with their raster
 * operation and opacity, and each call puts back the transform, opacity and composition mode it
 * changed.
 */
#include "render/playback/PainterSurface.h"

#include "render/ResolvedFont.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace orvane {

PainterSurface::PainterSurface(QPainter &painter, FontCache &fonts) : m_painter(painter), m_fonts(fonts)
{
    // Saved here and restored in the destructor, so the hints and any clip set through setClip do
    // not outlast the surface.
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

PainterSurface::~PainterSurface()
{
    m_painter.restore();
}

void PainterSurface::setClip(const std::optional<QPainterPath> &clip)
{
    // An empty optional means no clip, so clipping is switched off instead of being given a path.
    if (clip)
        m_painter.setClipPath(*clip);
    else
        m_painter.setClipping(false);
}

QRectF PainterSurface::reach() const
{
    const QPaintDevice *device = m_painter.device();
    const QRectF area(0, 0, device->width(), device->height());
    // The margin is the device's longer side plus 64. For an 800×600 device that gives 864, so the
    // area spans -864,-864 to 1664,1464 before it is mapped back through the inverse transform
    // into the coordinates paths arrive in.
    const qreal margin = std::max(area.width(), area.height()) + 64;
    return m_painter.transform().inverted().mapRect(area.adjusted(-margin, -margin, margin, margin));
}

QPainterPath PainterSurface::within(const QPainterPath &area) const
{
    const QRectF box = reach();
    // A path already inside the reach is returned unchanged, which skips the cost of a boolean
    // intersection.
    if (box.contains(area.boundingRect()))
        return area;
    QPainterPath cut;
    cut.addRect(box);
    return area.intersected(cut);
}

void PainterSurface::fillPath(const QPainterPath &path, const QBrush &brush)
{
    m_painter.fillPath(within(path), brush);
}

void PainterSurface::strokePath(const QPainterPath &path, const QPen &pen)
{
    // Uses the same test as within(): a path inside the reach is stroked with the full pen, dashes
    // included.
    if (reach().contains(path.boundingRect())) {
        m_painter.strokePath(path, pen);
        return;
    }
    // The outline, cut to the reach; so far out, dashes are drawn as a line.
    QPainterPathStroker stroker;
    // Only width, cap and join are copied to the stroker. The outline is then cut by within() and
    // filled with the pen's brush.
    stroker.setWidth(pen.widthF());
    stroker.setCapStyle(pen.capStyle());
    stroker.setJoinStyle(pen.joinStyle());
    m_painter.fillPath(within(stroker.createStroke(path)), pen.brush());
}

void PainterSurface::drawText(const PlacedText &text)
{
    const std::shared_ptr<const ResolvedFont> font = m_fonts.resolve(text.font);
    const TextRun &run = font->run(text.text);
    const QTransform saved = m_painter.transform();
    m_painter.setTransform(text.toTarget, true);
    m_painter.setPen(text.colour);
    // The run is drawn whole when no advances are given, or when every given advance matches the
    // font's own dx. Adding 1.0 to both sides keeps qFuzzyCompare meaningful near zero, where
    // comparing two zeros directly fails. Advances of a different count always force per-character
    // drawing.
    bool ownAdvances = text.advances.isEmpty();
    if (!ownAdvances && text.advances.size() == run.dx.size()) {
        ownAdvances = true;
        for (qsizetype i = 0; i < run.dx.size() && ownAdvances; ++i)
            ownAdvances = qFuzzyCompare(1.0 + text.advances[i], 1.0 + run.dx[i]);
    }
    if (ownAdvances) {
        font->draw(m_painter, QPointF(0, 0), text.text, 0);
    } else {
        // Each character at its own advance (surrogate pairs stay together).
        qreal x = 0;
        for (qsizetype i = 0; i < text.text.size();) {
            // A high surrogate in the last unit has no partner and is drawn alone. A pair moves x
            // by the sum of its two advances, and units beyond the end of advances add nothing.
            const qsizetype units = text.text.at(i).isHighSurrogate() && i + 1 < text.text.size() ? 2 : 1;
            font->draw(m_painter, QPointF(x, 0), text.text.mid(i, units), 0);
            for (qsizetype k = i; k < i + units && k < text.advances.size(); ++k)
                x += text.advances[k];
            i += units;
        }
    }
    // setTransform(…, true) above combined toTarget into the painter's transform, so the player's
    // own transform is put back for the next call.
    m_painter.setTransform(saved);
}

void PainterSurface::drawImage(const PlacedImage &image)
{
    // Each state changed below is captured first and restored after drawing, so one picture's
    // raster operation or opacity does not carry into later calls.
    const QTransform saved = m_painter.transform();
    const QPainter::CompositionMode mode = m_painter.compositionMode();
    const qreal opacity = m_painter.opacity();
    switch (image.op) {
    // Copy leaves the painter's current composition mode as it is.
    case BlitOp::Copy: break;
    case BlitOp::And: m_painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
    case BlitOp::Or: m_painter.setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
    case BlitOp::Xor: m_painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
    }
    // Opacities multiply: a painter at 0.5 drawing an image of opacity 0.4 draws at 0.2.
    m_painter.setOpacity(opacity * image.opacity);
    m_painter.setTransform(image.toTarget, true);
    m_painter.drawImage(QPointF(0, 0), image.image);
    m_painter.setTransform(saved);
    m_painter.setOpacity(opacity);
    m_painter.setCompositionMode(mode);
}

} // namespace orvane
