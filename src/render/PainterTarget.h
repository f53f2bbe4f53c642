#pragma once

#include "render/DrawTarget.h"

#include <QPen>

#include <optional>

class QPainter;

namespace orvane {

class ResolvedFont;

// The drawing calls carried out on a QPainter with GDI's conventions: the bitmap canvas
// draws through it, and a metafile replays through it.
class PainterTarget : public DrawTarget {
public:
    PainterTarget(QPainter &painter, QSize size);

    QSize size() const override { return m_size; }

    void setPen(int width, Colour colour) override;
    void setFont(const LogFont &font) override;
    const LogFont &font() const override { return m_logFont; }
    void setTextColour(Colour colour) override;

    void fillRect(const QRect &rect, Colour colour) override;
    void ellipse(int left, int top, int right, int bottom) override;
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) override;
    void polygon(const QVector<QPoint> &points) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void textOut(int x, int y, const QString &text) override;
    void stretchImage(const QRect &dest, const QImage &image) override;

    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;
    TextMetrics textMetrics() override;

protected:
    PainterTarget() = default;
    void bind(QPainter &painter, QSize size);

private:
    // Outlines of odd widths are centred on pixel centres, even widths on pixel edges,
    // so a frame of width w fills whole pixels as GDI's does.
    QPointF penOffset() const;
    QRectF outlineBox(int left, int top, int right, int bottom) const;
    // An ellipse (no corner) or a rounded rectangle (its corner radii) stroked with the pen.
    void outline(const QRectF &box, std::optional<QSizeF> corner);
    void strokeOnly();

    QPainter *m_painter = nullptr;
    QSize m_size;
    QPen m_pen;
    LogFont m_logFont;
    const ResolvedFont *m_resolved = nullptr;
    QColor m_textColour = Qt::black;
    QPoint m_position;
};

} // namespace orvane
