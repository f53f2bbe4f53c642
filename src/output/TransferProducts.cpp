#include "output/TransferProducts.h"

#include "render/Metafile.h"

#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace orvane {

const char *const kEmfMimeTypes[3] = {
    "image/x-emf",
    "image/emf",
    "application/x-openoffice-emf;windows_formatname=\"Image EMF\"",
};

QImage MakeOutputImage(const QImage &preview, QSize visibleSize, QSize outputSize)
{
    QImage out(outputSize, QImage::Format_RGB32);
    if (out.isNull())
        return out;
    out.fill(Qt::white);
    const QRect visible = QRect(QPoint(0, 0), visibleSize).intersected(preview.rect());
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(out.rect(), preview, visible);
    return out;
}

QImage MetafileToImage(const Metafile &metafile, QSize outputSize)
{
    QImage out(outputSize, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(outputSize)));
    return out;
}

QByteArray MetafileToSvg(const Metafile &metafile, QSize outputSize)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(outputSize);
    generator.setViewBox(QRect(QPoint(0, 0), outputSize));
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Orvane"));
    QPainter painter(&generator);
    metafile.play(painter, QRectF(QPointF(0, 0), QSizeF(outputSize)));
    painter.end();
    return bytes;
}

QMimeData *BitmapClipboardData(const QImage &outputImage)
{
    auto *data = new QMimeData;
    data->setImageData(outputImage);
    return data;
}

QMimeData *MetafileClipboardData(const Metafile &metafile, QSize outputSize)
{
    auto *data = new QMimeData;
    const QByteArray emf = metafile.toEmf(outputSize);
    for (const char *type : kEmfMimeTypes)
        data->setData(QString::fromLatin1(type), emf);
    data->setData(QStringLiteral("image/svg+xml"), MetafileToSvg(metafile, outputSize));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    MetafileToImage(metafile, outputSize).save(&buffer, "PNG");
    data->setData(QStringLiteral("image/png"), png);
    return data;
}

} // namespace orvane
