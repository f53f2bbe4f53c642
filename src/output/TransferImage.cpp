/*
 * Builds the transfer's images: outputSizeFor fixes the size from the visible picture, and the
 * bitmap and metafile modes each make a picture of that size.
 */
#include "output/TransferImage.h"

#include "render/Metafile.h"
#include "render/RenderPipeline.h"

#include <QPainter>

#include <cmath>

namespace orvane {

QSize outputSizeFor(QSize picture, int size)
{
    const double w = picture.width(), h = picture.height();
    // A square picture takes the second branch with ratio 1, giving size by size.
    if (w > h)
        return {size, static_cast<int>(std::trunc(size / (w / h) + 0.5))};
    return {static_cast<int>(std::trunc(size / (h / w) + 0.5)), size};
}

QImage stretchedBitmap(const PreviewImage &preview, int size)
{
    const QSize visible = preview.place.size();
    QImage picture(visible, QImage::Format_RGB32);
    // White first, so parts of the visible area the bitmap does not cover end up white.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, preview.bitmap);
    }
    // FastTransformation makes this a nearest-pixel stretch, with no smoothing.
    return picture.scaled(outputSizeFor(visible, size), Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage replayedMetafile(const Metafile &metafile, QSize picture, int size)
{
    QImage image(outputSizeFor(picture, size), QImage::Format_ARGB32_Premultiplied);
    // Cleared to transparent so areas the recording does not draw stay clear.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    metafile.play(painter, QRectF(QPointF(0, 0), image.size()));
    return image;
}

} // namespace orvane
