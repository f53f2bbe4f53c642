/*
 * Front of rendering. It owns the RenderContext through a unique_ptr, so the header needs only a
 * forward declaration. It forwards a kind's render to its row in stampKindRow, and clip-stamp
 * calls to the clip functions.
 */
#include "render/RenderPipeline.h"

#include "render/ClipStampRenderer.h"
#include "render/RenderContext.h"
#include "render/StampKinds.h"

namespace orvane {

RenderPipeline::RenderPipeline(StampDocument &doc, const Clock &clock, UniformRandom &random)
    : m_context(std::make_unique<RenderContext>(doc, clock, random))
{
}

// Defined here, where RenderContext is complete, as unique_ptr's deleter requires.
RenderPipeline::~RenderPipeline() = default;

const PreviewImage &RenderPipeline::previewImage() const
{
    return m_context->preview;
}

const Metafile &RenderPipeline::previewMetafile() const
{
    return m_context->metafile;
}

void RenderPipeline::ClearPreview()
{
    m_context->clearPreview();
}

Result<RenderResult> RenderPipeline::RenderActiveStamp()
{
    StampDocument &doc = m_context->doc;
    m_context->preview.tilted = false;
    // Set before clearing, so a clip-stamp preview always clears to white.
    doc.ClipStamp.common.PaperColr = kWhite;
    ClearPreview();
    // The box is updated before the render runs, so it is shown even if drawing fails.
    doc.OutputSizeBox = NumberBox::of(doc.outputSize(doc.activeKind));
    return render(doc.activeKind);
}

Result<RenderResult> RenderPipeline::render(StampKind kind)
{
    return stampKindRow(kind).render(*m_context);
}

void RenderPipeline::showClipPicture(const Picture &picture)
{
    ShowClipPicture(*m_context, picture);
}

Status RenderPipeline::takeClipPicture(const Picture &picture, const QString &sideFile)
{
    return TakeClipPicture(*m_context, picture, sideFile);
}

void RenderPipeline::tiltClipStamp(int angle)
{
    TiltClipStamp(*m_context, angle);
}

} // namespace orvane
