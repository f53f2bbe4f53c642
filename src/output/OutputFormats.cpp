#include "output/OutputFormats.h"

#include "output/StampPicture.h"
#include "output/TransferProducts.h"
#include "platform/Clipboard.h"

#include <QBuffer>

#include <array>

namespace orvane {
namespace {

Result<QByteArray> encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, format))
        return Error::failed(QStringLiteral("the picture could not be encoded as %1").arg(QLatin1String(format)));
    return bytes;
}

// A BMP holds no transparency: what the metafile mode leaves clear is white paper.
Result<QByteArray> writeBmp(const StampPicture &picture)
{
    return encoded(OnWhitePaper(picture.bitmap()), "BMP");
}

Result<QByteArray> writePng(const StampPicture &picture)
{
    return encoded(picture.bitmap(), "PNG");
}

Result<QByteArray> writeEmf(const StampPicture &picture)
{
    QByteArray emf = picture.recording().toEmf(picture.frame());
    if (emf.isEmpty())
        return Error::failed(QStringLiteral("the drawing could not be written as EMF"));
    return emf;
}

Result<QByteArray> writeSvg(const StampPicture &picture)
{
    return MetafileToSvg(picture.recording(), picture.frame());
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

QString outputFormatNames()
{
    QStringList names;
    for (const OutputFormat &format : rows())
        names << QString::fromLatin1(format.name);
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace orvane
