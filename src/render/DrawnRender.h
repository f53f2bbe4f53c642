#pragma once

#include "document/StampDocument.h"
#include "render/BitmapCanvas.h"
#include "render/MetafileRecorder.h"
#include "render/StampDrawing.h"

#include <QRect>

namespace orvane {

struct RenderContext;

// The common frame of a drawn render around the renderer's own drawing: the preview
// bitmap sized and placed, the metafile surface opened one pixel smaller, the paper
// fill and, in BMP mode, the background picture on the bitmap. When it ends (also on
// an error) the recording replaces PreviewMetafile.
class DrawnRender {
public:
    DrawnRender(RenderContext &context, StampKind kind, QSize bitmapSize, QRect place);
    ~DrawnRender();
    DrawnRender(const DrawnRender &) = delete;
    DrawnRender &operator=(const DrawnRender &) = delete;

    // Stretches the kind's background picture over the bitmap in BMP mode. A missing
    // file draws nothing; an unreadable one throws RenderError.
    void drawBackground();

    StampDrawing &both() { return m_both; }
    BitmapCanvas &bitmap() { return m_bitmap; }
    MetafileRecorder &metafile() { return m_recorder; }

private:
    RenderContext &m_context;
    StampKind m_kind;
    BitmapCanvas m_bitmap;
    MetafileRecorder m_recorder;
    StampDrawing m_both;
};

} // namespace orvane
