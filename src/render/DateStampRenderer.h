#pragma once

#include "render/RenderPipeline.h"

namespace orvane {

class DrawTarget;
struct RenderContext;

// The date stamp: frame, upper band, date, lower band and band lines on both targets,
// then faded ink, bitmap tilt and corner labels. Fails on a corner rounding that is not
// an integer (before anything is drawn) and on an unreadable background.
Result<RenderResult> RenderDateStamp(RenderContext &context);

// The frame, the texts and the band lines of the date stamp on one target, turned by
// theta degrees about the centre; texts are measured on the target. The document's
// boxes must already be committed and its texts trimmed.
void drawDateStampFace(const StampDocument &doc, DrawTarget &target, int theta);

} // namespace orvane
