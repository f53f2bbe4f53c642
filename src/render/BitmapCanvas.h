#pragma once

#include "render/PainterTarget.h"

#include <QImage>
#include <QPainter>

namespace orvane {

// The 32-bit format of every preview bitmap: premultiplied, which QPainter draws on
// without converting each span.
constexpr QImage::Format kBitmapFormat = QImage::Format_ARGB32_Premultiplied;

// The bitmap target: GDI-style drawing on a 32-bit image that the canvas paints in place.
class BitmapCanvas final : public PainterTarget {
public:
    // Paints on image (converted to kBitmapFormat first when it is not).
    explicit BitmapCanvas(QImage &image);
    ~BitmapCanvas() override;
    BitmapCanvas(const BitmapCanvas &) = delete;
    BitmapCanvas &operator=(const BitmapCanvas &) = delete;

    const QImage &image() const { return m_image; }
    // Puts a new picture in place of the painted one (after a bitmap tilt); pen, font and
    // text colour stay.
    void replaceImage(QImage image);

private:
    void begin();

    QImage &m_image;
    QPainter m_painter;
};

} // namespace orvane
