#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"
#include "render/BitmapCanvas.h"
#include "render/MetafileRecorder.h"
#include "render/RotateBitmap.h"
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
    // file draws nothing; an unreadable one fails.
    Status drawBackground();

    // The steps every drawn kind ends with, in this order: faded ink scratched into the
    // bitmap (bitmap mode, the option on, no background picture); the stamp put into the
    // preview picture, turned by angle degrees in the given form (0: not turned); the stamp
    // number in its corner when the option is on.
    void fadeInk();
    void placeInPanel(int angle, RotateForm form);
    void drawStampNumber();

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
