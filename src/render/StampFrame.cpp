/*
 * Works out the boxes of a stamp's frame lines from the area and pen width, and draws them as an
 * ellipse or a rounded rectangle.
 */
#include "render/StampFrame.h"

#include "render/DrawTarget.h"

namespace orvane {
namespace {

void drawOutline(DrawTarget &target, const FrameBox &box, StampShape shape, int rounding)
{
    if (shape == StampShape::Circle)
        target.ellipse(box.left, box.top, box.right, box.bottom);
    else
        target.roundRect(box.left, box.top, box.right, box.bottom, rounding, rounding);
}

} // namespace

FrameBox OuterFrameBox(QSize area, int lineWidth)
{
    const int near = lineWidth / 2;
    // far is 1 less half the width rounded up: width 1 gives (0, 0, W, H), 3 gives (1, 1, W - 1, H
    // - 1), 4 gives (2, 2, W - 1, H - 1).
    const int far = 1 - lineWidth / 2 - lineWidth % 2;
    return {near, near, area.width() + far, area.height() + far};
}

FrameBox InnerFrameBox(QSize area, int lineWidth)
{
    const FrameBox outer = OuterFrameBox(area, lineWidth);
    const int inset = 2 * lineWidth;
    return {outer.left + inset, outer.top + inset, outer.right - inset, outer.bottom - inset};
}

void DrawStampFrame(DrawTarget &target, QSize area, int lineWidth, StampShape shape, int rounding,
                    bool doubleFrame)
{
    if (lineWidth <= 0)
        return;
    drawOutline(target, OuterFrameBox(area, lineWidth), shape, rounding);
    if (doubleFrame)
        drawOutline(target, InnerFrameBox(area, lineWidth), shape, rounding);
}

} // namespace orvane
