/*
 * Reads outside picture bytes into a Picture that holds either a decoded bitmap or a metafile, and
 * draws either kind through one QPainter call. readPictureFile loads the bytes; readPicture
 * rejects oversized data, tells the format apart by content and hands off to the metafile or
 * raster reader. Every failure comes back with the picture's name put in front of its cause. size,
 * draw and onWhite each try bitmap() first and fall back to the metafile, since the variant holds
 * exactly one of the two.
 */
#include "render/Picture.h"

#include "platform/PictureFormat.h"
#include "platform/RasterPicture.h"

#include <QPainter>

namespace orvane {
namespace {

// Only the message changes, with the name first and the cause in parentheses; the underlying
// error's exit code is kept.
Error namedError(const QString &name, const Error &error)
{
    return Error{QStringLiteral("画像を読み込めません: %1 (%2)").arg(name, error.message), error.exitCode};
}

} // namespace

QSize Picture::size() const
{
    if (const QImage *image = bitmap())
        return image->size();
    // Not null here: bitmap() was null, so the variant holds the metafile.
    return metafile()->size();
}

void Picture::draw(QPainter &painter, const QRectF &target) const
{
    if (const QImage *image = bitmap())
        painter.drawImage(target, *image);
    else
        metafile()->play(painter, target);
}

QImage Picture::onWhite(QSize size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Filled before drawing so that transparent bitmap pixels and unpainted metafile areas come
    // out white.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

Result<Picture> readPicture(const QByteArray &bytes, const QString &name, QSize wanted)
{
    // Checked before sniffing, so oversized data is never parsed.
    if (bytes.size() > kMaxPictureBytes)
        return namedError(name, Error::failed(QStringLiteral("データが大きすぎます")));
    switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Emf:
    case PictureFormat::Wmf: {
        Result<MetafilePicture> metafile = MetafilePicture::read(bytes);
        if (!metafile)
            return namedError(name, metafile.error());
        return Picture(std::move(metafile).value());
    }
    case PictureFormat::Bmp:
    case PictureFormat::Png:
    case PictureFormat::Jpeg: {
        Result<QImage> bitmap = readRasterPicture(bytes, wanted);
        if (!bitmap)
            return namedError(name, bitmap.error());
        return Picture(std::move(bitmap).value());
    }
    // Unknown leaves the switch and reaches the common error below.
    case PictureFormat::Unknown: break;
    }
    return namedError(name, Error::failed(QStringLiteral("BMP、PNG、JPEG、EMF、WMF のどれでもありません")));
}

Result<Picture> readPictureFile(const QString &path, QSize wanted)
{
    Result<QByteArray> bytes = readPictureBytes(path);
    if (!bytes)
        return namedError(path, bytes.error());
    // The path serves as the name for both read and decode errors.
    return readPicture(*bytes, path, wanted);
}

} // namespace orvane
