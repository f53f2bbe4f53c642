/*
 * Writes an OutputRows picture to a device as an uncompressed 24-bit bottom-up BMP without holding
 * the whole image. Rows are requested from the bottom up, converted to blue-green-red bytes with
 * each row padded to a multiple of four, and copied into a piece buffer that is written out
 * whenever it fills. rowKey lets a row that matches the one before be copied from the last
 * conversion instead of being fetched and converted again.
 */
#include "output/BmpStream.h"

#include "output/OutputRows.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <vector>

namespace orvane {
namespace {

// The file header plus the BITMAPINFOHEADER; the pixels follow straight after them.
constexpr int kHeaderBytes = 14 + 40;
constexpr qint32 kDotsPerMeter = 3780;   // 96 dpi
constexpr qsizetype kPieceBytes = 4 << 20;

qsizetype rowBytes(int width)
{
    // Three bytes a pixel, rounded up to a multiple of four: a width of 5 gives 15 bytes, padded
    // to 16.
    return (qsizetype(width) * 3 + 3) / 4 * 4;
}

void put16(uchar *&at, quint16 v)
{
    qToLittleEndian(v, at);
    at += 2;
}

void put32(uchar *&at, quint32 v)
{
    qToLittleEndian(v, at);
    at += 4;
}

QByteArray header(QSize size)
{
    QByteArray bytes(kHeaderBytes, '\0');
    auto *at = reinterpret_cast<uchar *>(bytes.data());
    *at++ = 'B';
    *at++ = 'M';
    put32(at, static_cast<quint32>(bmpFileSize(size)));
    put32(at, 0);                                   // reserved
    put32(at, kHeaderBytes);                        // where the pixels start
    put32(at, 40);                                  // BITMAPINFOHEADER
    put32(at, static_cast<quint32>(size.width()));
    put32(at, static_cast<quint32>(size.height())); // positive: the bottom row first
    put16(at, 1);                                   // planes
    put16(at, 24);                                  // bits per pixel
    put32(at, 0);                                   // BI_RGB
    put32(at, static_cast<quint32>(rowBytes(size.width()) * size.height()));
    put32(at, kDotsPerMeter);
    put32(at, kDotsPerMeter);
    put32(at, 0);                                   // colours used
    put32(at, 0);                                   // important colours
    return bytes;
}

void toBgr(const QRgb *in, int width, uchar *out)
{
    for (int x = 0; x < width; ++x) {
        const QRgb p = in[x];
        *out++ = static_cast<uchar>(p);
        *out++ = static_cast<uchar>(p >> 8);
        *out++ = static_cast<uchar>(p >> 16);
    }
}

} // namespace

qint64 bmpFileSize(QSize size)
{
    return kHeaderBytes + qint64(rowBytes(size.width())) * size.height();
}

Status streamBmp(OutputRows &rows, QIODevice &device)
{
    const QSize size = rows.size();
    const auto failed = [&device] {
        return Error::failed(QStringLiteral("the bitmap could not be written: %1").arg(device.errorString()));
    };
    // The header's file-size field is 32 bits, so a bitmap over 0xFFFFFFFF bytes, or one with no
    // pixels, is refused before anything is written.
    if (size.isEmpty() || bmpFileSize(size) > 0xFFFFFFFFll)
        return Error::failed(QStringLiteral("a bitmap of %1 by %2 pixels cannot be written")
                                 .arg(size.width())
                                 .arg(size.height()));
    if (device.write(header(size)) != kHeaderBytes)
        return failed();

    const qsizetype lineBytes = rowBytes(size.width());
    std::vector<QRgb> pixels(size.width());
    std::vector<uchar> made(lineBytes, 0);   // the last row converted, padding zero
    qint64 madeKey = -1;
    bool haveMade = false;
    // Whole rows, no more than the picture has: fresh memory costs a page fault per page.
    const qsizetype pieceRows = std::clamp<qsizetype>(kPieceBytes / lineBytes, 1, size.height());
    std::vector<uchar> piece(pieceRows * lineBytes);
    qsizetype filled = 0;
    for (int y = size.height() - 1; y >= 0; --y) {
        const qint64 key = rows.rowKey(y);
        // haveMade is needed because the first row has nothing to compare with, whatever its key
        // happens to be.
        if (!haveMade || key != madeKey) {
            rows.row(y, pixels.data());
            toBgr(pixels.data(), size.width(), made.data());
            madeKey = key;
            haveMade = true;
        }
        std::memcpy(piece.data() + filled, made.data(), lineBytes);
        filled += lineBytes;
        // The y == 0 case writes out the last, possibly partial, piece.
        if (filled == qsizetype(piece.size()) || y == 0) {
            if (device.write(reinterpret_cast<const char *>(piece.data()), filled) != filled)
                return failed();
            filled = 0;
        }
    }
    return {};
}

} // namespace orvane
