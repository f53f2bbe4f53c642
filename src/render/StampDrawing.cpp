/*
 * Forwards each drawing call to both targets through both(), which calls the metafile target
 * before the bitmap, so both receive the same state changes and shapes in the same order with the
 * same integer coordinates.
 */
#include "render/StampDrawing.h"

namespace orvane {

void StampDrawing::setPen(int width, Colour colour)
{
    both([&](DrawTarget &t) { t.setPen(width, colour); });
}

void StampDrawing::setFont(const LogFont &font)
{
    // The font goes to both targets, though font() and every measurement read only the bitmap's.
    both([&](DrawTarget &t) { t.setFont(font); });
}

void StampDrawing::setTextColour(Colour colour)
{
    both([&](DrawTarget &t) { t.setTextColour(colour); });
}

void StampDrawing::fillRect(const QRect &rect, Colour colour)
{
    both([&](DrawTarget &t) { t.fillRect(rect, colour); });
}

void StampDrawing::ellipse(int left, int top, int right, int bottom)
{
    both([&](DrawTarget &t) { t.ellipse(left, top, right, bottom); });
}

void StampDrawing::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    both([&](DrawTarget &t) { t.roundRect(left, top, right, bottom, cornerWidth, cornerHeight); });
}

void StampDrawing::polygon(const QVector<QPoint> &points)
{
    both([&](DrawTarget &t) { t.polygon(points); });
}

void StampDrawing::moveTo(int x, int y)
{
    both([&](DrawTarget &t) { t.moveTo(x, y); });
}

void StampDrawing::lineTo(int x, int y)
{
    both([&](DrawTarget &t) { t.lineTo(x, y); });
}

void StampDrawing::textOut(int x, int y, const QString &text)
{
    // Text is placed at the same point on both; the widths the layout uses come from the bitmap
    // alone.
    both([&](DrawTarget &t) { t.textOut(x, y, text); });
}

void StampDrawing::stretchImage(const QRect &dest, const QImage &image)
{
    both([&](DrawTarget &t) { t.stretchImage(dest, image); });
}

} // namespace orvane
