#pragma once

#include "render/RenderPipeline.h"

namespace orvane {

struct RenderContext;

// The rect stamp on both targets. Throws RenderError.
RenderResult RenderRectStamp(RenderContext &context);

} // namespace orvane
