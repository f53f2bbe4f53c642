/*
 * Turns playback calls into integer-unit drawing requests for the write* hooks that a subclass
 * supplies. Points are scaled by unitsPerPixel, rounded and clamped to ±maxUnit. The last pen,
 * brush, fill rule, font and text colour written are cached, so a repeated one costs no record.
 * setClip only records a bounding rectangle. flushClip writes it, inside a saved state, before the
 * next drawing, and closeClip must end that state before the file is finished.
 */
#include "render/playback/MetafileSurface.h"

#include "platform/WindowsCharset.h"

#include <QPainter>
#include <QtMath>

#include <uemf.h>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// Qt's six hatch styles map to HS_* codes; every other style gives -1, which Brush takes to mean
// solid or pattern.
int hatchOf(Qt::BrushStyle style)
{
    switch (style) {
    case Qt::HorPattern: return U_HS_HORIZONTAL;
    case Qt::VerPattern: return U_HS_VERTICAL;
    case Qt::FDiagPattern: return U_HS_FDIAGONAL;
    case Qt::BDiagPattern: return U_HS_BDIAGONAL;
    case Qt::CrossPattern: return U_HS_CROSS;
    case Qt::DiagCrossPattern: return U_HS_DIAGCROSS;
    default: return -1;
    }
}

// The colour a gradient brush is written with: its middle.
QColor meanColour(const QGradient &gradient)
{
    const QGradientStops stops = gradient.stops();
    if (stops.isEmpty())
        return Qt::black;
    // Only the first and last stops are averaged, channel by channel with integer division and no
    // alpha: black to white gives (127, 127, 127).
    const QColor a = stops.first().second, b = stops.last().second;
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

} // namespace

MetafileSurface::MetafileSurface(QSize frame, int unitsPerPixel, int maxUnit)
    : m_frame(frame), m_unitsPerPixel(unitsPerPixel), m_maxUnit(maxUnit)
{
}

QPoint MetafileSurface::units(QPointF target) const
{
    const auto fit = [this](qreal v) {
        // Example: at 20 units per pixel and a limit of 32767, x = 2000 scales to 40000 and is
        // written as 32767.
        return static_cast<int>(std::clamp(std::round(v * m_unitsPerPixel), qreal(-m_maxUnit), qreal(m_maxUnit)));
    };
    return QPoint(fit(target.x()), fit(target.y()));
}

QPolygon MetafileSurface::units(const QPolygonF &target) const
{
    QPolygon out;
    out.reserve(target.size());
    for (const QPointF &p : target) {
        const QPoint u = units(p);
        // A point that rounds to the same unit as the one before it is dropped, so a tiny shape
        // can fall below the point counts that fillPath and strokePath need.
        if (out.isEmpty() || out.last() != u)
            out.append(u);
    }
    return out;
}

void MetafileSurface::setClip(const std::optional<QPainterPath> &clip)
{
    std::optional<QRect> rect;
    if (clip) {
        // Only the bounding box is kept. Nothing is written here; flushClip writes the box before
        // the next drawing.
        const QRectF bounds = clip->boundingRect();
        const QPoint topLeft = units(bounds.topLeft());
        rect = QRect(topLeft, QSize(units(bounds.bottomRight()).x() - topLeft.x(),
                                    units(bounds.bottomRight()).y() - topLeft.y()));
    }
    m_clip = rect;
    m_clipDirty = true;
}

void MetafileSurface::flushClip()
{
    if (!m_clipDirty)
        return;
    m_clipDirty = false;
    if (m_clip == m_writtenClip)
        return;
    // The earlier clip is removed by restoring the state saved before it, and an unclipped state
    // leaves no save open.
    if (m_writtenClip)
        writeRestoreState();
    if (m_clip) {
        writeSaveState();
        writeClipRect(*m_clip);
    }
    m_writtenClip = m_clip;
    // A new clip comes with a restored state: the objects must be chosen again.
    m_pen.reset();
    m_brush.reset();
    m_font.reset();
    m_textColour.reset();
    m_fillRule.reset();
}

void MetafileSurface::closeClip()
{
    // Closes the save that flushClip left open, so every save in the file has its restore.
    if (m_writtenClip)
        writeRestoreState();
    m_writtenClip.reset();
}

void MetafileSurface::usePen(const Pen &pen)
{
    if (m_pen != pen) {
        writePen(pen);
        m_pen = pen;
    }
}

void MetafileSurface::useBrush(const Brush &brush)
{
    if (m_brush != brush) {
        writeBrush(brush);
        m_brush = brush;
    }
}

void MetafileSurface::fillPath(const QPainterPath &path, const QBrush &qbrush)
{
    Brush brush;
    brush.null = false;
    // A gradient becomes one flat colour and a texture goes along as the pattern; the hatch comes
    // from the style alone.
    if (qbrush.gradient())
        brush.colour = meanColour(*qbrush.gradient());
    else
        brush.colour = qbrush.color();
    if (!qbrush.textureImage().isNull())
        brush.pattern = qbrush.textureImage();
    brush.hatch = hatchOf(qbrush.style());
    QVector<QPolygon> polygons;
    for (const QPolygonF &p : path.toSubpathPolygons()) {
        const QPolygon u = units(p);
        // A subpath needs three distinct corners in units to be filled. When none has that many,
        // nothing is written, not even the clip.
        if (u.size() >= 3)
            polygons.append(u);
    }
    if (polygons.isEmpty())
        return;
    flushClip();
    if (m_fillRule != path.fillRule()) {
        writeFillRule(path.fillRule());
        m_fillRule = path.fillRule();
    }
    // The null pen keeps the fill from being outlined; outlines come only from strokePath.
    usePen(Pen{});
    useBrush(brush);
    writePolyPolygon(polygons);
}

void MetafileSurface::strokePath(const QPainterPath &path, const QPen &qpen)
{
    Pen pen;
    pen.null = false;
    pen.colour = qpen.color();
    // A cosmetic pen keeps width 0, one pixel wide at any scale; other widths scale by units per
    // pixel.
    pen.width = qpen.isCosmetic() ? 0 : static_cast<int>(std::lround(qpen.widthF() * m_unitsPerPixel));
    // Any style that is not solid is written as dots when its first dash is at most one pen width
    // long, and as dashes otherwise.
    pen.style = qpen.style() == Qt::SolidLine ? U_PS_SOLID
                : qpen.dashPattern().size() >= 2 && qpen.dashPattern().first() <= 1 ? U_PS_DOT
                                                                                   : U_PS_DASH;
    pen.style |= qpen.capStyle() == Qt::FlatCap ? U_PS_ENDCAP_FLAT
                 : qpen.capStyle() == Qt::SquareCap ? U_PS_ENDCAP_SQUARE
                                                    : U_PS_ENDCAP_ROUND;
    pen.style |= qpen.joinStyle() == Qt::MiterJoin ? U_PS_JOIN_MITER
                 : qpen.joinStyle() == Qt::BevelJoin ? U_PS_JOIN_BEVEL
                                                     : U_PS_JOIN_ROUND;
    const QList<QPolygonF> lines = path.toSubpathPolygons();
    if (lines.isEmpty())
        return;
    flushClip();
    usePen(pen);
    useBrush(Brush{});
    for (const QPolygonF &line : lines) {
        const QPolygon u = units(line);
        // A closed subpath repeats its first point at the end, so four points mean three corners,
        // and the repeat is dropped. A line with fewer than two distinct points is skipped.
        if (u.size() < 2)
            continue;
        // A closed figure is written as a hollow polygon, so its last corner is joined too.
        if (line.isClosed() && u.size() >= 4)
            writePolyPolygon({u.mid(0, u.size() - 1)});
        else
            writePolyline(u);
    }
}

void MetafileSurface::drawText(const PlacedText &text)
{
    // The text space's axes on the target: the turn, and the scale of each axis.
    const QTransform &t = text.toTarget;
    const QPointF origin = t.map(QPointF(0, 0));
    const QPointF xAxis = t.map(QPointF(1, 0)) - origin, yAxis = t.map(QPointF(0, 1)) - origin;
    const qreal sx = std::hypot(xAxis.x(), xAxis.y()), sy = std::hypot(yAxis.x(), yAxis.y());
    // The y axis points down, so its sign is flipped to get a counter-clockwise angle: an x axis
    // mapped to (0, −1) gives 90°, an escapement of 900 tenths, and −90° wraps to 2700.
    const qreal angle = qRadiansToDegrees(std::atan2(-xAxis.y(), xAxis.x()));
    LogFont font = text.font;
    // Text goes out in the font's character set: one that holds it.
    font.charSet = charsetFor(font.charSet, text.text);
    // A height of 0 is taken as -16 before it is scaled by the y axis; a result that rounds to 0
    // draws nothing.
    const int height = font.height != 0 ? font.height : -16;
    font.height = static_cast<int>(std::lround(height * sy * m_unitsPerPixel));
    if (font.height == 0)
        return;
    font.width = static_cast<int>(std::lround(font.width * sx * m_unitsPerPixel));
    font.escapement = static_cast<int>(std::lround(angle * 10));
    if (font.escapement < 0)
        font.escapement += 3600;
    // Whole-unit advances that keep every character where the exact ones put it.
    QVector<int> advances;
    qreal exact = 0;
    int written = 0;
    // Running totals are rounded, not each advance alone: three advances of 1.4 give totals 1, 3
    // and 4, written as 1, 2 and 1, so rounding error never builds up.
    for (qreal a : text.advances) {
        exact += a * sx * m_unitsPerPixel;
        const int next = static_cast<int>(std::lround(exact));
        advances.append(next - written);
        written = next;
    }
    // The clip goes first because writing it clears the cached font and colour, which are then
    // written again.
    flushClip();
    if (m_font != font) {
        writeFont(font);
        m_font = font;
    }
    if (m_textColour != text.colour) {
        writeTextColour(text.colour);
        m_textColour = text.colour;
    }
    writeText(units(origin), text.text, advances);
}

void MetafileSurface::drawImage(const PlacedImage &placed)
{
    const QTransform &t = placed.toTarget;
    QImage picture = placed.image;
    QRectF bounds = t.mapRect(QRectF(picture.rect()));
    // With no shear or turn, only the sign flips need applying to the pixels, since mapRect
    // already gives upright bounds.
    if (t.m12() == 0 && t.m21() == 0) {
        // Mirrored pictures are mirrored in their own pixels.
        if (t.m11() < 0 || t.m22() < 0)
            picture = picture.mirrored(t.m11() < 0, t.m22() < 0);
    } else {
        // A turned picture is drawn upright at the target's resolution, only as far as the
        // frame (with room around it) can show it.
        const QRectF area = QRectF(QPointF(0, 0), QSizeF(m_frame)).adjusted(-m_frame.width(), -m_frame.height(),
                                                                             m_frame.width(), m_frame.height());
        // The area is the frame grown by its own size on every side, three frames across; whatever
        // lies beyond it is cut away.
        bounds = bounds.intersected(area);
        if (bounds.isEmpty())
            return;
        const QSize size(std::max(1, int(std::ceil(bounds.width()))), std::max(1, int(std::ceil(bounds.height()))));
        QImage upright(size, QImage::Format_ARGB32_Premultiplied);
        if (upright.isNull())
            return;
        upright.fill(Qt::transparent);
        QPainter painter(&upright);
        // Shifting by the bounds' top-left puts the turned picture's box at the image's origin.
        painter.setTransform(t * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
        painter.drawImage(QPointF(0, 0), placed.image);
        painter.end();
        picture = upright;
    }
    // The formats have no alpha: transparent parts lie on white, opacity fades towards it.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    if (opaque.isNull())
        return;
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    // Drawing over white at the given opacity fades towards white: a black pixel at 0.5 becomes
    // mid grey.
    painter.setOpacity(placed.opacity);
    painter.drawImage(0, 0, picture);
    painter.end();
    // The clip is flushed only now, after every early return, so a skipped picture writes nothing.
    flushClip();
    const QPoint topLeft = units(bounds.topLeft()), bottomRight = units(bounds.bottomRight());
    writeImage(QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())), opaque,
               placed.op);
}

} // namespace orvane
