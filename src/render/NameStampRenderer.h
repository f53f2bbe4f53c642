#pragma once

#include "render/RenderPipeline.h"

namespace orvane {

struct RenderContext;

// The name stamp on both targets. Throws RenderError.
RenderResult RenderNameStamp(RenderContext &context);

} // namespace orvane
