/*
 * Builds the state that renderers share and resets the preview to a blank panel. The metafile is
 * two pixels smaller than the panel and the preview bitmap one pixel smaller, filled with the
 * active kind's paper colour.
 */
#include "render/RenderContext.h"

#include "render/BitmapCanvas.h"

namespace orvane {

RenderContext::RenderContext(StampDocument &document, const Clock &clk, UniformRandom &rnd)
    : doc(document), clock(clk), random(rnd), metafile(QSize(kPanelWidth - 2, kPanelHeight - 2))
{
    clearPreview();
}

QImage &PreviewImage::resized(QSize size)
{
    // A new image is made on a size or format change, or when the pixels are shared.
    if (bitmap.size() != size || bitmap.format() != kBitmapFormat || !bitmap.isDetached()) {
        bitmap = QImage();
        bitmap = QImage(size, kBitmapFormat);
    }
    return bitmap;
}

void RenderContext::clearPreview()
{
    preview.place = QRect(0, 0, kPanelWidth, kPanelHeight);
    preview.resized(QSize(kPanelWidth - 1, kPanelHeight - 1)).fill(toQColor(doc.common(doc.activeKind).PaperColr));
}

RenderResult RenderContext::result() const
{
    RenderResult result;
    // Background buttons apply only in BMP clip mode.
    result.backgroundButtonsEnabled = doc.General.clipMode == ClipMode::BMP;
    result.dateLowerMultiLine = doc.General.GedanMode;
    return result;
}

} // namespace orvane
