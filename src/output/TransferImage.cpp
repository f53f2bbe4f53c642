#include "output/TransferImage.h"

#include "render/Metafile.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane {

QSize outputSizeFor(QSize nominal, int size)
{
    if (nominal.isEmpty())
        return {size, size};
    const double scale = static_cast<double>(size) / std::max(nominal.width(), nominal.height());
    return {std::max(1, static_cast<int>(std::lround(nominal.width() * scale))),
            std::max(1, static_cast<int>(std::lround(nominal.height() * scale)))};
}

QImage stretchedBitmap(const QImage &preview, int size)
{
    return preview.scaled(outputSizeFor(preview.size(), size), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage replayedMetafile(const Metafile &metafile, int size)
{
    QImage image(outputSizeFor(metafile.size(), size), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    metafile.play(painter, QRectF(QPointF(0, 0), image.size()));
    return image;
}

} // namespace orvane
