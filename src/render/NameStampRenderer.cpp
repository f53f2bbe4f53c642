#include "render/NameStampRenderer.h"

#include "render/RenderContext.h"

namespace orvane {

// Not drawn yet: the preview stays as ClearPreview left it.
RenderResult RenderNameStamp(RenderContext &context)
{
    context.preview.tilted = false;
    return context.result();
}

} // namespace orvane
