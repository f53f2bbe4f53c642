#include "render/PainterTarget.h"

#include "render/ResolvedFont.h"

#include <QPainter>
#include <QHash>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace orvane {
namespace {

constexpr int kShortStroke = 8;

// The outline of a round-capped line from the origin, by pen width and step.
QPainterPath strokeOutline(int width, QPoint step)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath line;
    line.moveTo(0, 0);
    line.lineTo(step);
    return stroker.createStroke(line).simplified();
}

// A short stroke drawn once into a small picture, and where the stroke's start lies in it.
struct StrokeSprite {
    QImage image;
    QPoint origin;
};

// Round ends are costly to flatten and fill each time, and the faded ink draws hundreds
// of short strokes: each kind (width, step and colour; the half-pixel offset follows
// from the width) is drawn once.
const StrokeSprite &strokeSprite(int width, QPoint step, const QColor &colour, QPointF offset)
{
    thread_local QHash<quint64, StrokeSprite> sprites;
    const quint64 key = (static_cast<quint64>(width & 0xFFFF) << 48) |
                        (static_cast<quint64>(step.x() & 0xFF) << 40) |
                        (static_cast<quint64>(step.y() & 0xFF) << 32) | colour.rgba();
    auto it = sprites.constFind(key);
    if (it == sprites.cend()) {
        const int margin = width / 2 + 2;
        StrokeSprite sprite{QImage(std::abs(step.x()) + 2 * margin, std::abs(step.y()) + 2 * margin,
                                   QImage::Format_ARGB32_Premultiplied),
                            QPoint(margin - std::min(step.x(), 0), margin - std::min(step.y(), 0))};
        sprite.image.fill(Qt::transparent);
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(QPointF(sprite.origin) + offset);
        painter.fillPath(strokeOutline(width, step), colour);
        painter.end();
        it = sprites.emplace(key, std::move(sprite));
    }
    return *it;
}

// A frame outline: an ellipse or a rounded rectangle of a box size, corner and pen.
struct OutlineKey {
    QSizeF box;
    std::optional<QSizeF> corner;   // the rounded rectangle's corner radii; none for an ellipse
    QPointF offset;  // the box's fraction of a pixel
    int penWidth;
    QRgb colour;
    bool operator==(const OutlineKey &) const = default;
};

size_t qHash(const OutlineKey &key, size_t seed = 0)
{
    const QSizeF corner = key.corner.value_or(QSizeF(-1, -1));
    return qHashMulti(seed, key.box.width(), key.box.height(), corner.width(), corner.height(), key.offset.x(),
                      key.offset.y(), key.penWidth, key.colour);
}

// Stroking a curve is the costliest call of a render, and a stamp's frame is the same at
// every redraw: each outline is stroked once into a picture of its own and then placed.
// The pictures are kept per thread, a few at a time.
const StrokeSprite &outlineSprite(const OutlineKey &key, const QPen &pen)
{
    constexpr qsizetype kMaxOutlines = 16;
    thread_local QHash<OutlineKey, StrokeSprite> sprites;
    auto it = sprites.constFind(key);
    if (it == sprites.cend()) {
        if (sprites.size() >= kMaxOutlines)
            sprites.clear();
        const int margin = key.penWidth / 2 + 2;
        StrokeSprite sprite{QImage(int(std::ceil(key.box.width() + key.offset.x())) + 2 * margin + 1,
                                   int(std::ceil(key.box.height() + key.offset.y())) + 2 * margin + 1,
                                   QImage::Format_ARGB32_Premultiplied),
                            QPoint(margin, margin)};
        sprite.image.fill(Qt::transparent);
        QPainter painter(&sprite.image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QRectF box(QPointF(sprite.origin) + key.offset, key.box);
        if (key.corner)
            painter.drawRoundedRect(box, key.corner->width(), key.corner->height(), Qt::AbsoluteSize);
        else
            painter.drawEllipse(box);
        painter.end();
        it = sprites.emplace(key, std::move(sprite));
    }
    return *it;
}

} // namespace

PainterTarget::PainterTarget(QPainter &painter, QSize size)
{
    bind(painter, size);
}

void PainterTarget::bind(QPainter &painter, QSize size)
{
    m_painter = &painter;
    m_size = size;
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    m_painter->setBrush(Qt::NoBrush);
    if (!m_resolved)
        setFont(m_logFont);
}

void PainterTarget::setPen(int width, Colour colour)
{
    // A pen of width 0 draws one pixel wide, as GDI's does.
    m_pen = QPen(toQColor(colour), std::max(1, width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void PainterTarget::setFont(const LogFont &font)
{
    m_logFont = font;
    m_resolved = &ResolvedFont::of(font);
}

void PainterTarget::setTextColour(Colour colour)
{
    m_textColour = toQColor(colour);
}

void PainterTarget::fillRect(const QRect &rect, Colour colour)
{
    m_painter->fillRect(rect, toQColor(colour));
}

QPointF PainterTarget::penOffset() const
{
    const qreal half = m_pen.width() % 2 ? 0.5 : 0.0;
    return {half, half};
}

QRectF PainterTarget::outlineBox(int left, int top, int right, int bottom) const
{
    // The box's right and bottom lie just outside the outline.
    return QRectF(left, top, right - 1 - left, bottom - 1 - top).translated(penOffset());
}

void PainterTarget::strokeOnly()
{
    m_painter->setPen(m_pen);
    m_painter->setBrush(Qt::NoBrush);
}

void PainterTarget::outline(const QRectF &box, std::optional<QSizeF> corner)
{
    if (m_painter->worldTransform().type() == QTransform::TxNone) {
        const QPointF whole(std::floor(box.x()), std::floor(box.y()));
        const OutlineKey key{box.size(), corner, box.topLeft() - whole, m_pen.width(), m_pen.color().rgba()};
        const StrokeSprite &sprite = outlineSprite(key, m_pen);
        m_painter->drawImage(whole.toPoint() - sprite.origin, sprite.image);
        return;
    }
    strokeOnly();
    if (corner)
        m_painter->drawRoundedRect(box, corner->width(), corner->height(), Qt::AbsoluteSize);
    else
        m_painter->drawEllipse(box);
}

void PainterTarget::ellipse(int left, int top, int right, int bottom)
{
    outline(outlineBox(left, top, right, bottom), std::nullopt);
}

void PainterTarget::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    // GDI's corner size is the corner ellipse's full width and height.
    outline(outlineBox(left, top, right, bottom), QSizeF(cornerWidth / 2.0, cornerHeight / 2.0));
}

void PainterTarget::polygon(const QVector<QPoint> &points)
{
    strokeOnly();
    QPolygonF shape;
    shape.reserve(points.size());
    for (const QPoint &p : points)
        shape.append(QPointF(p) + penOffset());
    m_painter->drawPolygon(shape);
}

void PainterTarget::moveTo(int x, int y)
{
    m_position = {x, y};
}

void PainterTarget::lineTo(int x, int y)
{
    const QPoint step = QPoint(x, y) - m_position;
    if (std::abs(step.x()) <= kShortStroke && std::abs(step.y()) <= kShortStroke &&
        m_painter->worldTransform().type() == QTransform::TxNone) {
        const StrokeSprite &sprite = strokeSprite(m_pen.width(), step, m_pen.color(), penOffset());
        m_painter->drawImage(m_position - sprite.origin, sprite.image);
    } else {
        strokeOnly();
        m_painter->drawLine(QPointF(m_position) + penOffset(), QPointF(x, y) + penOffset());
    }
    m_position = {x, y};
}

void PainterTarget::textOut(int x, int y, const QString &text)
{
    m_painter->setPen(m_textColour);
    m_resolved->draw(*m_painter, QPointF(x, y), text, m_logFont.escapement);
}

void PainterTarget::stretchImage(const QRect &dest, const QImage &image)
{
    m_painter->drawImage(dest, image);
}

int PainterTarget::textWidth(const QString &text)
{
    return m_resolved->run(text).advance;
}

int PainterTarget::textHeight(const QString &)
{
    return m_resolved->metrics().height;
}

TextMetrics PainterTarget::textMetrics()
{
    return m_resolved->metrics();
}

} // namespace orvane
