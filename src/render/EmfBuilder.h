#pragma once

#include "render/LogFont.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>

namespace orvane {

// Builds an enhanced metafile record by record through libUEMF, keeping the selected pen,
// brush and font and deleting each when it is replaced. Rectangles are GDI boxes (right
// and bottom just outside); a record that cannot be built makes finish() return nothing.
class EmfBuilder {
public:
    // Room for expectedBytes up front, so large bitmaps are not copied chunk by chunk.
    explicit EmfBuilder(quint32 expectedBytes);
    ~EmfBuilder();
    EmfBuilder(const EmfBuilder &) = delete;
    EmfBuilder &operator=(const EmfBuilder &) = delete;

    // The header: the frame is frame pixels at 96 dpi (exactly: 1920 device pixels are
    // 508 mm); logical units other than frame pixels are mapped through the window and
    // viewport extents. Transparent text at its top-left, the hollow brush selected.
    void header(QSize frame, QSize logicalExtent);

    // A geometric pen of width units (style: PS_* with end cap and join); width 0 is the
    // one-pixel cosmetic pen.
    void pen(int width, const QColor &colour, quint32 style);
    void nullPen();
    void brush(const QColor &colour, int hatch = -1);
    void patternBrush(const QImage &pattern);
    void nullBrush();
    void fillRule(Qt::FillRule rule);
    void font(const LogFont &font);
    void textColour(const QColor &colour);
    void saveState();
    void restoreState();
    // Intersects the clip with rect (QRect(topLeft, size)).
    void intersectClip(const QRect &rect);

    // A rectangle filled with colour, without outline, covering exactly rect.
    void fillRect(const QRect &rect, const QColor &colour);
    void ellipse(const QRect &box);
    void roundRect(const QRect &box, QSize corner);
    void polygon(const QPolygon &points);
    void polyPolygon(const QVector<QPolygon> &polygons);
    void polyline(const QPolygon &points);
    void moveTo(QPoint at);
    void lineTo(QPoint to);
    // Text at its top-left with one advance per UTF-16 unit.
    void text(QPoint at, const QString &text, const QVector<int> &advances);
    // A picture stretched over dest (QRect(topLeft, size)) with a raster operation.
    void image(const QRect &dest, const QImage &picture, quint32 rop);

    QByteArray finish();

private:
    void append(char *record);
    void replaceSelected(quint32 &current, quint32 handle);
    void selectStock(quint32 &current, quint32 stock);

    struct Library;   // libUEMF's tracker and handle table
    std::unique_ptr<Library> m_lib;
    bool m_failed = false;
    quint32 m_pen = 0;
    quint32 m_brush = 0;
    quint32 m_font = 0;
};

} // namespace orvane
