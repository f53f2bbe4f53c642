#include "render/BitmapCanvas.h"

#include <utility>

namespace orvane {

BitmapCanvas::BitmapCanvas(QImage &image)
    : m_image(image)
{
    begin();
}

BitmapCanvas::~BitmapCanvas()
{
    m_painter.end();
}

void BitmapCanvas::begin()
{
    if (m_image.format() != kBitmapFormat)
        m_image = m_image.convertToFormat(kBitmapFormat);
    m_painter.begin(&m_image);
    bind(m_painter, m_image.size());
}

void BitmapCanvas::replaceImage(QImage image)
{
    // Moved in, the picture is not shared, so painting on it does not copy it.
    m_painter.end();
    m_image = std::move(image);
    begin();
}

} // namespace orvane
