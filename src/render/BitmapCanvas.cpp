#include "render/BitmapCanvas.h"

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

void BitmapCanvas::replaceImage(const QImage &image)
{
    m_painter.end();
    m_image = image;
    begin();
}

} // namespace orvane
