#include "output/OutputFormats.h"

#include "output/BmpStream.h"
#include "output/OutputRows.h"
#include "output/StampPicture.h"
#include "output/TransferProducts.h"
#include "platform/Clipboard.h"

#include <QBuffer>
#include <QImageWriter>

#include <array>

namespace orvane {
namespace {

// A BMP holds no transparency: what the metafile mode leaves clear is white paper, as the
// rows give it.
Status writeBmp(const StampPicture &picture, QIODevice &device)
{
    return streamBmp(*picture.rows(), device);
}

Status writePng(const StampPicture &picture, QIODevice &device)
{
    const QImage image = picture.bitmap();
    QImageWriter writer(&device, "png");
    if (image.isNull() || !writer.write(image))
        return Error::failed(QStringLiteral("the picture could not be written as PNG: %1").arg(writer.errorString()));
    return {};
}

Status writeEmf(const StampPicture &picture, QIODevice &device)
{
    const QByteArray emf = picture.recording().toEmf(picture.frame());
    if (emf.isEmpty())
        return Error::failed(QStringLiteral("the drawing could not be written as EMF"));
    if (device.write(emf) != emf.size())
        return Error::failed(QStringLiteral("the EMF could not be written: %1").arg(device.errorString()));
    return {};
}

Status writeSvg(const StampPicture &picture, QIODevice &device)
{
    WriteMetafileSvg(picture.recording(), picture.frame(), device);
    return {};
}

QStringList typeList(std::span<const char *const> types)
{
    QStringList list;
    for (const char *type : types)
        list << QString::fromLatin1(type);
    return list;
}

const std::array<OutputFormat, 4> &rows()
{
    static const std::array<OutputFormat, 4> formats = {{
        {"bmp", {QStringLiteral("bmp")}, {QStringLiteral("image/bmp")}, PictureForm::Bitmap, true, &writeBmp},
        {"emf", {QStringLiteral("emf")}, typeList(kEmfMimeTypes), PictureForm::Recording, true, &writeEmf},
        {"png", {QStringLiteral("png")}, {QStringLiteral("image/png")}, PictureForm::Bitmap, true, &writePng},
        {"svg", {QStringLiteral("svg")}, {QStringLiteral("image/svg+xml")}, PictureForm::Recording, true, &writeSvg},
    }};
    return formats;
}

} // namespace

std::span<const OutputFormat> outputFormats()
{
    return rows();
}

const OutputFormat *outputFormatNamed(QStringView name)
{
    for (const OutputFormat &format : rows()) {
        if (name.compare(QLatin1StringView(format.name), Qt::CaseInsensitive) == 0 ||
            format.extensions.contains(name, Qt::CaseInsensitive))
            return &format;
    }
    return nullptr;
}

Result<QByteArray> writtenBytes(const OutputFormat &format, const StampPicture &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (const Status written = format.write(picture, buffer); !written)
        return written.error();
    return bytes;
}

QString outputFormatNames()
{
    QStringList names;
    for (const OutputFormat &format : rows())
        names << QString::fromLatin1(format.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace orvane
