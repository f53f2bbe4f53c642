/*
 * Turns MetafileSurface's drawing calls into enhanced-metafile records: each write hook forwards
 * straight to the EmfBuilder member, which holds all file state, and finish closes the clip before
 * taking the built bytes.
 */
#include "render/playback/EmfSurface.h"

namespace orvane {
namespace {

// There are 16 units per pixel, so a 100 by 50 frame gets a header sized 1600 by 800 units.
constexpr int kUnitsPerPixel = 16;
constexpr int kMaxUnit = 1 << 30;

} // namespace

EmfSurface::EmfSurface(QSize frame) : MetafileSurface(frame, kUnitsPerPixel, kMaxUnit), m_emf(1 << 16)
{
    m_emf.header(frame, frame * kUnitsPerPixel);
}

QByteArray EmfSurface::finish()
{
    // The clip is closed before the builder finishes, so that its records go into the file.
    closeClip();
    return m_emf.finish();
}

void EmfSurface::writePen(const Pen &pen)
{
    if (pen.null)
        m_emf.nullPen();
    else
        m_emf.pen(pen.width, pen.colour, pen.style);
}

void EmfSurface::writeBrush(const Brush &brush)
{
    // A null brush wins over a pattern, and a pattern wins over colour and hatch.
    if (brush.null)
        m_emf.nullBrush();
    else if (!brush.pattern.isNull())
        m_emf.patternBrush(brush.pattern);
    else
        m_emf.brush(brush.colour, brush.hatch);
}

void EmfSurface::writeFillRule(Qt::FillRule rule)
{
    m_emf.fillRule(rule);
}

void EmfSurface::writeFont(const LogFont &font)
{
    m_emf.font(font);
}

void EmfSurface::writeTextColour(const QColor &colour)
{
    m_emf.textColour(colour);
}

void EmfSurface::writeSaveState()
{
    m_emf.saveState();
}

void EmfSurface::writeRestoreState()
{
    m_emf.restoreState();
}

void EmfSurface::writeClipRect(const QRect &clip)
{
    m_emf.intersectClip(clip);
}

void EmfSurface::writePolyPolygon(const QVector<QPolygon> &polygons)
{
    m_emf.polyPolygon(polygons);
}

void EmfSurface::writePolyline(const QPolygon &line)
{
    m_emf.polyline(line);
}

void EmfSurface::writeText(QPoint at, const QString &text, const QVector<int> &advances)
{
    m_emf.text(at, text, advances);
}

void EmfSurface::writeImage(const QRect &dest, const QImage &image, BlitOp op)
{
    m_emf.image(dest, image, ropOf(op));
}

} // namespace orvane
