#pragma once

#include "document/StampDocument.h"

#include <QSize>

namespace orvane {

class DrawTarget;

// The box of a frame line of a given pen width around a stamp area, in the convention of
// ellipses and rounded rectangles (right and bottom lie just outside the outline), so the
// line's outer edge touches the area's edges.
struct FrameBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const FrameBox &, const FrameBox &) = default;
};

FrameBox OuterFrameBox(QSize area, int lineWidth);
// The inner line of a double frame: two line widths inside the outer one.
FrameBox InnerFrameBox(QSize area, int lineWidth);

// Draws the frame of a round (ellipse) or rectangular (rounded rectangle, corner ellipse
// rounding by rounding) stamp with the target's current pen, and its inner line when the
// frame is double. A line width of 0 draws nothing.
void DrawStampFrame(DrawTarget &target, QSize area, int lineWidth, StampShape shape, int rounding,
                    bool doubleFrame);

} // namespace orvane
