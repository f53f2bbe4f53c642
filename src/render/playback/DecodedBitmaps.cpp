/*
 * Caches decoded DIBs by key and reads orientation from DIB headers. dib() decodes each key once,
 * adds its pixels to a running total and refuses any new bitmap that takes the total past twice
 * kMaxPicturePixels. dibIsBottomUp and dibSourceRect turn a source y counted from the bottom into
 * a row counted from the top.
 */
#include "render/playback/DecodedBitmaps.h"

#include "platform/PictureFormat.h"
#include "platform/RasterPicture.h"

#include <QtEndian>

namespace orvane {

Result<QImage> DecodedBitmaps::dib(qsizetype key, QByteArrayView info, QByteArrayView bits)
{
    // A cached key returns at once, without its pixels being counted again.
    if (const auto it = m_images.constFind(key); it != m_images.cend())
        return *it;
    Result<QImage> image = readDib(info, bits);
    if (!image)
        return image.error();
    // Every bitmap alone passed the size check; together they may not take more.
    m_pixels += qint64(image->width()) * image->height();
    // The refused bitmap's pixels stay in the total, which only grows, so every later new bitmap
    // is refused as well.
    if (m_pixels > 2 * kMaxPicturePixels)
        return Error::failed(QStringLiteral("ビットマップの画素数が多すぎます"));
    m_images.insert(key, *image);
    return image;
}

bool dibIsBottomUp(QByteArrayView info)
{
    // Fewer than 12 bytes, or a 12-byte core header, count as bottom-up. Otherwise the signed
    // height at offset 8 decides, and a height of 0 counts as top-down.
    if (info.size() < 12)
        return true;
    if (qFromLittleEndian<quint32>(info.data()) == 12)
        return true;
    return qFromLittleEndian<qint32>(info.data() + 8) > 0;
}

} // namespace orvane

namespace orvane {

QRectF dibSourceRect(const QImage &picture, QByteArrayView info, QPointF at, QSizeF size)
{
    if (!dibIsBottomUp(info))
        return QRectF(at, size);
    // Example: a picture of 100 rows with at.y 10 and height 20 covers rows 70 to 90 from the top.
    return QRectF(at.x(), picture.height() - at.y() - size.height(), size.width(), size.height());
}

} // namespace orvane
