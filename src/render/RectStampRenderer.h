#pragma once

#include "render/RenderPipeline.h"

namespace orvane {

struct RenderContext;

// The rect stamp on both targets. Fails on a font beyond what a font can have and on an
// unreadable background.
Result<RenderResult> RenderRectStamp(RenderContext &context);

} // namespace orvane
