#pragma once

#include "document/StampDocument.h"
#include "render/RenderPipeline.h"

namespace orvane {

// The frame values of the rect stamp as a drawing reads them from their boxes.
struct RectFrameChoice {
    int corners = 4;
    int startAngle = 45;
    int diameter = 256;

    // The rounded rectangle instead of a polygon: 4 corners and a start angle of 45
    // modulo 90 (so 135 too, but not -45).
    bool roundedRect() const { return corners == 4 && startAngle % 90 == 45; }
    // Rounding is editable only for exactly 4 corners at 45; the diameter and frame-shift
    // controls only otherwise.
    RectTabControls controls() const { return {corners == 4 && startAngle == 45}; }
};

// Reads the corner count, start angle and diameter; text that is no integer counts as
// 4, 45 and 256 and stays as typed. A corner count below 3 or above 50 is corrected to 3
// or 50 and written back into its box.
RectFrameChoice ReadRectFrameChoice(RectStampSettings &rect);

} // namespace orvane
