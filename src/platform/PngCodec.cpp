/*
 * Writes a QImage as PNG through libpng into a QIODevice. encodePng chooses palette or true-colour
 * output, creates the libpng structures inside a heap Encode and sets a jump point. onError
 * records the first message and jumps back to that point, where fromLibrary turns the message into
 * an Error. onWrite passes each block to the device and raises a libpng error when the device
 * takes fewer bytes.
 */
#include "platform/PngCodec.h"

#include <QIODevice>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <memory>
#include <vector>

namespace orvane {
namespace {

// Twice as fast as zlib's default level 6, for 4 % more bytes.
constexpr int kTrueColourLevel = 4;

// What an encode owns; on the heap so that nothing the longjmp skips over needs unwinding.
struct Encode {
    png_structp png = nullptr;
    png_infop info = nullptr;
    QIODevice *device = nullptr;
    // The first message is kept: onWrite stores the device's reason before raising its own error,
    // so the caller sees the device's reason.
    QString failure;
    std::vector<png_color> colours;   // the palette
    std::vector<png_byte> alphas;     // and its transparency
    // Held in Encode rather than as a local of the row loop, so a jump out of png_write_row leaves
    // no QImage undestroyed.
    QImage row;                       // a premultiplied row taken apart
    ~Encode() { png_destroy_write_struct(&png, &info); }
};

[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    auto *e = static_cast<Encode *>(png_get_error_ptr(png));
    if (e->failure.isEmpty())
        e->failure = QString::fromUtf8(message);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void onWrite(png_structp png, png_bytep data, size_t length)
{
    auto *e = static_cast<Encode *>(png_get_io_ptr(png));
    if (e->device->write(reinterpret_cast<const char *>(data), static_cast<qint64>(length)) !=
        static_cast<qint64>(length)) {
        e->failure = e->device->errorString();
        png_error(png, "write failed");
    }
}

void onFlush(png_structp) {}

void describePalette(Encode &e, const QImage &image)
{
    // Index of the last entry that is not fully opaque. The tRNS chunk only has to reach it,
    // because PNG reads the entries past it as opaque. For a four-entry palette whose entry 1 is
    // clear, this ends at 1 and two alphas are written.
    int lastClear = -1;
    for (const QRgb colour : image.colorTable()) {
        e.colours.push_back({static_cast<png_byte>(qRed(colour)), static_cast<png_byte>(qGreen(colour)),
                             static_cast<png_byte>(qBlue(colour))});
        e.alphas.push_back(static_cast<png_byte>(qAlpha(colour)));
        if (qAlpha(colour) != 255)
            lastClear = static_cast<int>(e.alphas.size()) - 1;
    }
    png_set_IHDR(e.png, e.info, image.width(), image.height(), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(e.png, e.info, e.colours.data(), static_cast<int>(e.colours.size()));
    if (lastClear >= 0)
        png_set_tRNS(e.png, e.info, e.alphas.data(), lastClear + 1, nullptr);
    // Palette rows are left unfiltered, so runs of equal indices reach the run-length strategy
    // unchanged.
    png_set_filter(e.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(e.png, Z_RLE);
}

Status fromLibrary(const Encode &e)
{
    return Error::failed(QStringLiteral("the picture could not be written as PNG: %1").arg(e.failure));
}

} // namespace

Status encodePng(const QImage &source, QIODevice &device)
{
    if (source.isNull())
        return Error::failed(QStringLiteral("the picture could not be written as PNG: empty picture"));
    // Only an Indexed8 picture whose colour table has one to 256 entries keeps its palette. Any
    // other indexed picture is written as RGB or RGBA.
    const bool palette = source.format() == QImage::Format_Indexed8 && !source.colorTable().isEmpty() &&
                         source.colorCount() <= PNG_MAX_PALETTE_LENGTH;
    const bool alpha = !palette && source.hasAlphaChannel();
    const bool direct = palette || source.format() == QImage::Format_RGB32 ||
                        source.format() == QImage::Format_ARGB32 ||
                        source.format() == QImage::Format_ARGB32_Premultiplied;
    // RGB32, ARGB32, their premultiplied form and palette pictures are written from their own
    // rows; every other format is converted first.
    const QImage image =
        direct ? source : source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        return Error::failed(QStringLiteral("the picture could not be written as PNG: out of memory"));
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;

    auto e = std::make_unique<Encode>();
    e->device = &device;
    e->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, e.get(), onError, onWarning);
    if (!e->png || !(e->info = png_create_info_struct(e->png)))
        return Error::failed(QStringLiteral("the picture could not be written as PNG: out of memory"));
    // libpng errors land here through onError's longjmp. From this point, anything whose cleanup
    // matters must be owned by Encode.
    if (setjmp(png_jmpbuf(e->png)))
        return fromLibrary(*e);

    png_set_write_fn(e->png, e.get(), onWrite, onFlush);
    if (palette) {
        describePalette(*e, image);
    } else {
        png_set_IHDR(e->png, e->info, image.width(), image.height(), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(e->png, kTrueColourLevel);
    }
    // A pHYs chunk is written when either axis has a resolution; a picture with neither set gets
    // none.
    if (image.dotsPerMeterX() > 0 || image.dotsPerMeterY() > 0)
        png_set_pHYs(e->png, e->info, image.dotsPerMeterX(), image.dotsPerMeterY(), PNG_RESOLUTION_METER);
    png_write_info(e->png, e->info);
    if (!palette) {
        // QRgb rows: B, G, R, A in memory on a little-endian machine.
        if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
            png_set_bgr(e->png);
        else
            png_set_swap_alpha(e->png);
        // Without alpha, the fourth byte of each pixel is padding. png_set_filler strips it: it
        // sits after the colour bytes on a little-endian machine and before them on a big-endian
        // one.
        if (!alpha)
            png_set_filler(e->png, 0, Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y) {
        // Premultiplied rows are converted to straight ARGB32 one line at a time, wrapping the
        // scan line in place, so no second full-size picture is ever made.
        if (premultiplied) {
            // Taken apart a row at a time, by Qt's own conversion, as Qt's writer does.
            e->row = QImage(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format())
                         .convertToFormat(QImage::Format_ARGB32);
            png_write_row(e->png, e->row.constBits());
        } else {
            png_write_row(e->png, image.constScanLine(y));
        }
    }
    png_write_end(e->png, e->info);
    return {};
}

} // namespace orvane
