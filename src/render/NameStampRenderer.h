#pragma once

#include "render/RenderPipeline.h"

namespace orvane {

struct RenderContext;

// The name stamp on both targets. Fails on a font beyond what a font can have and on an
// unreadable background.
Result<RenderResult> RenderNameStamp(RenderContext &context);

} // namespace orvane
