#include "render/RenderPipeline.h"

#include "render/DateStampRenderer.h"
#include "render/NameStampRenderer.h"
#include "render/RectStampRenderer.h"
#include "render/RenderContext.h"

namespace orvane {

RenderPipeline::RenderPipeline(StampDocument &doc, const Clock &clock, UniformRandom &random)
    : m_context(std::make_unique<RenderContext>(doc, clock, random))
{
}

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

RenderResult RenderPipeline::RenderActiveStamp()
{
    StampDocument &doc = m_context->doc;
    m_context->preview.tilted = false;
    doc.ClipStamp.common.PaperColr = kWhite;
    ClearPreview();
    doc.OutputSizeBox = NumberBox::of(doc.outputSize(doc.activeKind));
    switch (doc.activeKind) {
    case StampKind::DateStamp: return RenderDateStamp();
    case StampKind::NameStamp: return RenderNameStamp();
    case StampKind::RectStamp: return RenderRectStamp();
    case StampKind::ClipStamp: break;
    }
    RenderResult result = m_context->result();
    result.backgroundButtonsEnabled = false;
    return result;
}

RenderResult RenderPipeline::RenderDateStamp()
{
    return orvane::RenderDateStamp(*m_context);
}

RenderResult RenderPipeline::RenderNameStamp()
{
    return orvane::RenderNameStamp(*m_context);
}

RenderResult RenderPipeline::RenderRectStamp()
{
    return orvane::RenderRectStamp(*m_context);
}

} // namespace orvane
