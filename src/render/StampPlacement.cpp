/*
 * Puts the drawn stamp into a paper-filled bitmap one pixel smaller than the panel: turned, with
 * the preview's new place, when angle is not 0, otherwise copied unchanged to its top-left.
 */
#include "render/StampPlacement.h"

#include "render/BitmapCanvas.h"
#include "render/RenderContext.h"

#include <QPainter>

namespace orvane {

void PlaceStampInPanel(RenderContext &context, BitmapCanvas &bitmap, Colour paper, int angle, RotateForm form)
{
    const QSize panel(kPanelWidth, kPanelHeight);
    if (angle != 0) {
        RotatedPreview turned = RotateBitmap(bitmap.image(), paper, angle, form, panel);
        bitmap.replaceImage(std::move(turned.bitmap));
        context.preview.place = turned.place;
        return;
    }
    // A stamp drawn over the whole panel is in place already.
    if (bitmap.image().size() == panel - QSize(1, 1))
        return;
    // At angle 0 the preview's place is left as it was.
    QImage picture(panel - QSize(1, 1), kBitmapFormat);
    picture.fill(toQColor(paper));
    QPainter painter(&picture);
    painter.drawImage(0, 0, bitmap.image());
    painter.end();
    bitmap.replaceImage(std::move(picture));
}

} // namespace orvane
