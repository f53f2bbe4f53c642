/*
 * Holds the single table of output formats and the writers it points to; each lookup (by name or
 * extension, the export's list, the command line's names) walks that table in its fixed order bmp,
 * emf, wmf, jpg, png, svg. Each writer takes the StampPicture in the form its row names: bitmap
 * writers read its bitmap or rows, metafile writers its recording at its frame. writtenBytes runs
 * a writer into memory for the clipboard.
 */
#include "output/OutputFormats.h"

#include "output/BmpStream.h"
#include "output/ExactPalette.h"
#include "output/OutputRows.h"
#include "output/StampPicture.h"
#include "output/TransferProducts.h"
#include "platform/Clipboard.h"
#include "platform/JpegCodec.h"
#include "platform/PngCodec.h"

#include <QBuffer>

#include <array>

namespace orvane {
namespace {

// A BMP holds no transparency: what the metafile mode leaves clear is white paper, as the
// rows give it.
Status writeBmp(const StampPicture &picture, QIODevice &device)
{
    // Streams the picture's rows, so the whole bitmap is never held at once.
    return streamBmp(*picture.rows(), device);
}

// A stamp of one ink has at most 256 colours: indexed, its PNG is a third of the bytes
// and quicker to compress, with every pixel as it was.
Status writePng(const StampPicture &picture, QIODevice &device)
{
    // withExactPalette keeps every pixel's value, so the PNG stays lossless.
    return encodePng(withExactPalette(picture.bitmap()), device);
}

// Encoded bytes onto the device; empty bytes are the format's failure to encode.
Status writeEncoded(const QByteArray &bytes, const char *format, QIODevice &device)
{
    if (bytes.isEmpty())
        return Error::failed(QStringLiteral("the drawing could not be written as %1").arg(QLatin1String(format)));
    // A short write counts as failure, reported with the device's own error text.
    if (device.write(bytes) != bytes.size())
        return Error::failed(QStringLiteral("the %1 could not be written: %2").arg(QLatin1String(format), device.errorString()));
    return {};
}

Status writeEmf(const StampPicture &picture, QIODevice &device)
{
    return writeEncoded(picture.recording().toEmf(picture.frame()), "EMF", device);
}

Status writeWmf(const StampPicture &picture, QIODevice &device)
{
    return writeEncoded(picture.recording().toWmf(picture.frame()), "WMF", device);
}

// JPEG at quality 90, on white paper.
Status writeJpeg(const StampPicture &picture, QIODevice &device)
{
    constexpr int kQuality = 90;
    // encodeJpeg's own failure is passed on unchanged.
    const Result<QByteArray> jpeg = encodeJpeg(picture.bitmap(), kQuality);
    return jpeg ? writeEncoded(*jpeg, "JPEG", device) : Status(jpeg.error());
}

Status writeSvg(const StampPicture &picture, QIODevice &device)
{
    // WriteMetafileSvg returns nothing, so this writer always reports success.
    WriteMetafileSvg(picture.recording(), picture.frame(), device);
    return {};
}

// Copies a list of C strings, such as the metafile MIME types, into a QStringList for a table row.
QStringList typeList(std::span<const char *const> types)
{
    QStringList list;
    for (const char *type : types)
        list << QString::fromLatin1(type);
    return list;
}

const std::array<OutputFormat, 6> &rows()
{
    // Built once on first use and never changed, so the pointers handed out by outputFormatNamed
    // and exportFormats stay valid. Only bmp, emf, wmf and jpg carry an export caption, so the
    // export offers those four in this order; bmp, emf, png and svg go beside a metafile transfer.
    static const std::array<OutputFormat, 6> formats = {{
        {"bmp", {QStringLiteral("bmp")}, {QStringLiteral("image/bmp")}, PictureForm::Bitmap, true,
         u"ﾋﾞｯﾄﾏｯﾌﾟ (*.bmp)", &writeBmp},
        {"emf", {QStringLiteral("emf")}, typeList(kEmfMimeTypes), PictureForm::Recording, true,
         u"ｴﾝﾊﾝｽﾄﾒﾀﾌｧｲﾙ (*.emf)", &writeEmf},
        {"wmf", {QStringLiteral("wmf")}, typeList(kWmfMimeTypes), PictureForm::Recording, false,
         u"Windowsﾒﾀﾌｧｲﾙ (*.wmf)", &writeWmf},
        {"jpg", {QStringLiteral("jpg"), QStringLiteral("jpeg")}, {QStringLiteral("image/jpeg")}, PictureForm::Bitmap,
         false, u"Jpegﾌｧｲﾙ (*.jpg)", &writeJpeg},
        {"png", {QStringLiteral("png")}, {QStringLiteral("image/png")}, PictureForm::Bitmap, true, nullptr, &writePng},
        {"svg", {QStringLiteral("svg")}, {QStringLiteral("image/svg+xml")}, PictureForm::Recording, true, nullptr,
         &writeSvg},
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
        // The first matching row wins; "JPEG" finds jpg through its extension list, and a name
        // matching neither gives null.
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
    // The buffer writes into bytes, which are returned only when the writer succeeded.
    buffer.open(QIODevice::WriteOnly);
    if (const Status written = format.write(picture, buffer); !written)
        return written.error();
    return bytes;
}

std::vector<const OutputFormat *> exportFormats()
{
    std::vector<const OutputFormat *> offered;
    for (const OutputFormat &format : rows()) {
        if (format.exportCaption)
            offered.push_back(&format);
    }
    return offered;
}

QString outputFormatNames()
{
    QStringList names;
    for (const OutputFormat &format : rows())
        names << QString::fromLatin1(format.name);
    // The table is never empty, so takeLast always has a name; the last one is joined with "or".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace orvane
