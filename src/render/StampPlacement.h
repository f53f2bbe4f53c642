#pragma once

#include "render/RotateBitmap.h"

namespace orvane {

class BitmapCanvas;
struct RenderContext;

// Puts a stamp drawn on a bitmap of its stamp area's size into the preview picture.
// With an angle, the bitmap tilt: the picture turned in the given form and moved to the
// turned picture's place. Without, the stamp stays unturned in the top-left corner of a
// full-panel picture in the paper colour, keeping the stamp area's place.
void PlaceStampInPanel(RenderContext &context, BitmapCanvas &bitmap, Colour paper, int angle, RotateForm form);

} // namespace orvane
