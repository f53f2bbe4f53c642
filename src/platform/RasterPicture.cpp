/*
 * Reads BMP, PNG and JPEG bytes into a QImage. The headers are first checked against the data's
 * length and the pixel limit, so Qt's readers only see pictures whose declared size fits.
 * readRasterPicture picks the reader by content. readDib wraps a bare DIB in a BMP file header and
 * sends it down the same BMP path, and dibInfoBytes finds where a packed DIB's pixel bits start.
 * onWhite flattens transparency onto white.
 */
#include "platform/RasterPicture.h"

#include "platform/InputFile.h"
#include "platform/JpegCodec.h"
#include "platform/PictureFormat.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

#include <cstdlib>

namespace orvane {
namespace {

constexpr int kBitmapFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12;
constexpr int kInfoHeaderSize = 40;
// BITMAPINFOHEADER compressions.
constexpr quint32 kBiRgb = 0, kBiBitfields = 3, kBiJpeg = 4, kBiPng = 5, kBiAlphaBitfields = 6;

// A signed 32-bit read widened to 64 bits, so a negative height keeps its sign and later products
// have room.
qint64 le32s(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.data() + at);
}

quint32 le32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 le16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

Error damaged(const QString &what)
{
    return Error::failed(QStringLiteral("%1 のデータが壊れています").arg(what));
}

// The header fields of a DIB that decide its size.
struct DibHeader {
    qsizetype headerSize = 0;
    qint64 width = 0;
    qint64 height = 0;     // negative: rows top-down
    int bitCount = 0;
    quint32 compression = kBiRgb;
    quint32 coloursUsed = 0;
};

Result<DibHeader> dibHeader(QByteArrayView info)
{
    DibHeader h;
    if (info.size() < 4)
        return damaged(QStringLiteral("BMP"));
    h.headerSize = le32(info, 0);
    // Core header fields are unsigned 16-bit values, so a core height is never negative and such
    // rows are never marked top-down.
    if (h.headerSize == kCoreHeaderSize && info.size() >= kCoreHeaderSize) {
        h.width = le16(info, 4);
        h.height = le16(info, 6);
        h.bitCount = le16(info, 10);
    } else if (h.headerSize >= kInfoHeaderSize && h.headerSize <= 124 && info.size() >= h.headerSize) {
        h.width = le32s(info, 4);
        h.height = le32s(info, 8);
        h.bitCount = le16(info, 14);
        h.compression = le32(info, 16);
        h.coloursUsed = le32(info, 32);
    } else {
        return damaged(QStringLiteral("BMP"));
    }
    // The height is widened from 32 bits, so its absolute value cannot overflow.
    if (Status size = checkPictureSize(h.width, std::abs(h.height)); !size)
        return size.error();
    return h;
}

qint64 stride(const DibHeader &h)
{
    // Rows are padded to four bytes: a width of 10 at 24 bits gives (240 + 31) / 32 * 4 = 32
    // bytes.
    return (h.width * h.bitCount + 31) / 32 * 4;
}

// The colour table's size in bytes after the header.
qint64 colourTableBytes(const DibHeader &h)
{
    // Core table entries are three bytes; the later headers use four.
    const int entry = h.headerSize == kCoreHeaderSize ? 3 : 4;
    qint64 masks = 0;
    // Separate colour masks follow only a 40-byte header; the larger headers carry their masks
    // inside.
    if (h.headerSize == kInfoHeaderSize && h.compression == kBiBitfields)
        masks = 12;
    else if (h.headerSize == kInfoHeaderSize && h.compression == kBiAlphaBitfields)
        masks = 16;
    qint64 colours = h.coloursUsed;
    // An 8-bit info header with coloursUsed 0 has a 256 * 4 = 1024-byte table; a 4-bit core header
    // has 16 * 3 = 48 bytes.
    if (colours == 0 && h.bitCount <= 8)
        colours = qint64(1) << h.bitCount;
    if (h.bitCount > 8 && h.headerSize == kCoreHeaderSize)
        colours = 0;
    return masks + colours * entry;
}

QImage readWithQt(const QByteArray &bytes, const char *format, QString *problem)
{
    // Room for the largest picture the size check lets through, in 32 bits.
    QImageReader::setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (qint64{1024} * 1024)) + 16);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The format is taken as given, because the caller has already told it from the content.
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        *problem = reader.errorString();
    return image;
}

Result<QImage> readBmp(const QByteArray &bytes)
{
    if (bytes.size() < kBitmapFileHeaderSize + kCoreHeaderSize)
        return damaged(QStringLiteral("BMP"));
    const QByteArrayView info = QByteArrayView(bytes).sliced(kBitmapFileHeaderSize);
    const Result<DibHeader> header = dibHeader(info);
    if (!header)
        return header.error();
    const DibHeader &h = *header;
    // Only uncompressed and bitfield data have a length fixed by the header; other compressions
    // are left to Qt's reader.
    if (h.compression == kBiRgb || h.compression == kBiBitfields || h.compression == kBiAlphaBitfields) {
        const qint64 offBits = le32(bytes, 10);
        // A 10 by 10 picture at 24 bits with offBits 54 needs at least 54 + 32 * 10 = 374 bytes.
        if (h.bitCount == 0 || offBits + stride(h) * std::abs(h.height) > bytes.size())
            return damaged(QStringLiteral("BMP"));
    }
    QString problem;
    QImage image = readWithQt(bytes, "bmp", &problem);
    if (image.isNull())
        return Error::failed(QStringLiteral("BMP: %1").arg(problem));
    return image;
}

// Whether every chunk of a PNG lies inside the file, up to its IEND: the decoder would
// otherwise read on past the end of a chunk that claims gigabytes.
bool pngChunksFit(const QByteArray &bytes)
{
    qint64 at = 8;
    while (at + 12 <= bytes.size()) {
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        // Written as a subtraction so that a length near 4 GiB cannot overflow the sum.
        if (length > bytes.size() - at - 12)
            return false;
        if (bytes.mid(at + 4, 4) == "IEND")
            return true;
        // Each chunk is 4 bytes of length, 4 of type, its data and a 4-byte CRC.
        at += 12 + length;
    }
    // Reaching the end without an IEND counts as damaged.
    return false;
}

Result<QImage> readPng(const QByteArray &bytes)
{
    // The IHDR chunk comes first: length, "IHDR", width, height (big-endian).
    if (bytes.size() < 24 || bytes.mid(12, 4) != "IHDR" || !pngChunksFit(bytes))
        return damaged(QStringLiteral("PNG"));
    const qint64 width = qFromBigEndian<quint32>(bytes.constData() + 16);
    const qint64 height = qFromBigEndian<quint32>(bytes.constData() + 20);
    if (Status size = checkPictureSize(width, height); !size)
        return size.error();
    QString problem;
    QImage image = readWithQt(bytes, "png", &problem);
    if (image.isNull())
        return Error::failed(QStringLiteral("PNG: %1").arg(problem));
    return image;
}

} // namespace

Status checkPictureSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return Error::failed(QStringLiteral("画像の大きさが 0 です"));
    // Each side is checked on its own first, so the product of two sides of at most 40,000,000
    // always fits in qint64. The message gives the limit in units of ten thousand, that is 4000.
    if (width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels)
        return Error::failed(QStringLiteral("%1×%2 画素は大きすぎます (上限 %3 万画素)")
                                 .arg(width)
                                 .arg(height)
                                 .arg(kMaxPicturePixels / 10000));
    return {};
}

Result<QImage> readRasterPicture(const QByteArray &bytes, QSize wanted)
{
    switch (sniffPictureFormat(bytes)) {
    case PictureFormat::Bmp: return readBmp(bytes);
    case PictureFormat::Png: return readPng(bytes);
    case PictureFormat::Jpeg: return decodeJpeg(bytes, wanted);
    case PictureFormat::Emf:
    case PictureFormat::Wmf:
    // Metafiles and unknown bytes get the same error, since only the three raster formats are read
    // here.
    case PictureFormat::Unknown: break;
    }
    return Error::failed(QStringLiteral("BMP、PNG、JPEG のどれでもありません"));
}

Result<QImage> readDib(QByteArrayView info, QByteArrayView bits)
{
    const Result<DibHeader> header = dibHeader(info);
    if (!header)
        return header.error();
    const DibHeader &h = *header;
    // With JPEG or PNG compression, the bits are a whole picture file, and its decoded size must
    // match the header's width and height.
    if (h.headerSize >= kInfoHeaderSize && (h.compression == kBiJpeg || h.compression == kBiPng)) {
        Result<QImage> picture = readRasterPicture(bits.toByteArray());
        if (picture && picture->size() != QSize(int(h.width), int(std::abs(h.height))))
            return damaged(QStringLiteral("DIB"));
        return picture;
    }
    const qint64 infoBytes = h.headerSize + colourTableBytes(h);
    if (infoBytes > info.size())
        return damaged(QStringLiteral("DIB"));
    // A file around the bitmap, for Qt's BMP reader.
    QByteArray file(kBitmapFileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // The total length goes at offset 2 and the offset of the pixel bits at offset 10; the
    // reserved bytes between them stay zero.
    qToLittleEndian<quint32>(static_cast<quint32>(kBitmapFileHeaderSize + infoBytes + bits.size()), file.data() + 2);
    qToLittleEndian<quint32>(static_cast<quint32>(kBitmapFileHeaderSize + infoBytes), file.data() + 10);
    file.append(info.first(infoBytes).data(), infoBytes);
    file.append(bits.data(), bits.size());
    return readBmp(file);
}

Result<qint64> dibInfoBytes(QByteArrayView packedDib)
{
    const Result<DibHeader> header = dibHeader(packedDib);
    if (!header)
        return header.error();
    // The header plus its colour table, which is the offset of the pixel bits inside a packed DIB.
    const qint64 bytes = header->headerSize + colourTableBytes(*header);
    if (bytes > packedDib.size())
        return damaged(QStringLiteral("DIB"));
    return bytes;
}

QImage onWhite(const QImage &image)
{
    // Without an alpha channel there is nothing to blend, so the picture is only converted.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    // A null result means the allocation failed, and it is returned as it is.
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

Result<QByteArray> readPictureBytes(const QString &path)
{
    // Reads at most kMaxPictureBytes, 256 MiB.
    return readRegularFile(path, kMaxPictureBytes);
}

} // namespace orvane
