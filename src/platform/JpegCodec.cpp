/*
 * Decodes JPEG bytes into a QImage and encodes a QImage as JPEG through libjpeg, turning the
 * library's fatal errors into Error results instead of ending the program. Each call keeps its
 * libjpeg state in a heap struct (Decode or Encode) that owns it and releases it in its
 * destructor. An ErrorManager is installed first, and a setjmp is placed before any libjpeg call.
 * fail copies a message into it and longjmps back, so every error path returns through that
 * setjmp. Decoding checks the picture size after the header, then picks a reduced scale and an
 * output colour layout before reading rows.
 */
#include "platform/JpegCodec.h"

#include "platform/PictureFormat.h"
#include "platform/RasterPicture.h"

#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>
#include <jerror.h>

#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orvane {
namespace {

// More scans than any encoder writes (libjpeg-turbo's own tools stop at 500), so a
// crafted file cannot make the decoder loop over thousands of empty scans.
constexpr int kMaxProgressiveScans = 500;
// Warnings about corrupt data tolerated before the picture counts as damaged.
constexpr long kMaxWarnings = 16;
// Assigned to libjpeg's max_memory_to_use for each decode, so the decoder's own allocations stay
// below this cap.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
// QImage's 32-bit pixels are 0xAARRGGBB words, so their byte order in memory follows the host's
// endianness; these name the libjpeg layouts with the same bytes.
constexpr J_COLOR_SPACE kQtRgb32 = JCS_EXT_BGRA;
constexpr J_COLOR_SPACE kQtRgb32NoAlpha = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kQtRgb32 = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kQtRgb32NoAlpha = JCS_EXT_XRGB;
#endif

// The error manager: libjpeg's fatal errors longjmp back to the caller's setjmp.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf jump{};
    // Read by the setjmp branch after the jump; fail copies at most one byte less than its size
    // into a zeroed array, so the text always stays terminated.
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void fail(j_common_ptr info, const char *message)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    std::strncpy(errors->message, message, sizeof errors->message - 1);
    // Lands in the setjmp of decodeJpeg or encodeJpeg, which returns the message as a JPEG error.
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void onErrorExit(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX] = {};
    (*info->err->format_message)(info, message);
    fail(info, message);
}

void onMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings; zero and above are trace messages and are ignored.
    if (level >= 0)
        return;
    // A truncated file is damaged; other corrupt-data warnings are tolerated a few times.
    if (info->err->msg_code == JWRN_JPEG_EOF || ++info->err->num_warnings > kMaxWarnings)
        onErrorExit(info);
}

void onProgress(j_common_ptr info)
{
    // The cast to a decompressor is valid only when is_decompressor is set.
    if (info->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxProgressiveScans)
        fail(info, "too many progressive scans");
}

void installErrors(jpeg_error_mgr &base)
{
    jpeg_std_error(&base);
    base.error_exit = onErrorExit;
    base.emit_message = onMessage;
}

Error jpegError(const char *message)
{
    return Error::failed(QStringLiteral("JPEG: %1").arg(QString::fromLatin1(message)));
}

// The smallest M/8 scale at which the picture still covers wanted.
unsigned scaleNumerator(JDIMENSION width, JDIMENSION height, QSize wanted)
{
    // With no wanted size, or an empty one, the picture is decoded at full scale.
    if (!wanted.isValid() || wanted.isEmpty())
        return 8;
    for (unsigned m = 1; m < 8; ++m) {
        // Rounds up like the decoder's output size; e.g. 4000x3000 with wanted 600x400: m=1 gives
        // 500x375, too small, and m=2 gives 1000x750, so 2 is chosen.
        if ((width * m + 7) / 8 >= static_cast<unsigned>(wanted.width()) &&
            (height * m + 7) / 8 >= static_cast<unsigned>(wanted.height()))
            return m;
    }
    // No reduced scale covers wanted, so the full size is used.
    return 8;
}

// Adobe writes CMYK inverted; the conversion to RGB is the usual naive one.
void cmykRowToRgb32(const JSAMPLE *cmyk, QRgb *out, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Both cases now treat 255 as no ink; each channel is scaled by k, e.g. c=200, k=128 gives
        // 200*128/255 = 100.
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// What a decode owns; on the heap so that nothing the longjmp skips over needs unwinding.
struct Decode {
    jpeg_decompress_struct info{};
    ErrorManager errors;
    jpeg_progress_mgr progress{};
    QImage image;
    // Holds one CMYK row, four bytes per pixel, before it is converted into the image.
    std::unique_ptr<JSAMPLE[]> row;
    // Set only after jpeg_create_decompress returns, so a jump before then never destroys an
    // uncreated struct.
    bool created = false;
    ~Decode()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

struct Encode {
    jpeg_compress_struct info{};
    ErrorManager errors;
    // Allocated by libjpeg's memory destination, then released with free in the destructor.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    bool created = false;
    ~Encode()
    {
        if (created)
            jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

} // namespace

Result<QImage> decodeJpeg(const QByteArray &bytes, QSize wanted)
{
    auto d = std::make_unique<Decode>();
    installErrors(d->errors.base);
    d->info.err = &d->errors.base;
    // A later fatal error returns here with message filled in; returning then destroys d and its
    // libjpeg state through the unique_ptr.
    if (setjmp(d->errors.jump))
        return jpegError(d->errors.message);

    jpeg_create_decompress(&d->info);
    d->created = true;
    d->info.mem->max_memory_to_use = kMaxDecoderMemory;
    d->progress.progress_monitor = onProgress;
    d->info.progress = &d->progress;
    jpeg_mem_src(&d->info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d->info, TRUE);
    // Checked before jpeg_start_decompress, which allocates the decoder's buffers for the picture.
    if (Status size = checkPictureSize(d->info.image_width, d->info.image_height); !size)
        return size.error();

    d->info.scale_num = scaleNumerator(d->info.image_width, d->info.image_height, wanted);
    d->info.scale_denom = 8;
    const bool cmyk = d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK;
    // CMYK and YCCK come out as raw CMYK and are converted by hand; every other space is decoded
    // straight into RGB32's byte layout.
    d->info.out_color_space = cmyk ? JCS_CMYK : kQtRgb32;
    jpeg_start_decompress(&d->info);

    const JDIMENSION width = d->info.output_width;
    d->image = QImage(static_cast<int>(width), static_cast<int>(d->info.output_height), QImage::Format_RGB32);
    // A failed allocation goes through fail, so it is returned as a JPEG error like the library's
    // own.
    if (d->image.isNull())
        fail(reinterpret_cast<j_common_ptr>(&d->info), "out of memory");
    if (cmyk)
        d->row = std::make_unique<JSAMPLE[]>(static_cast<size_t>(width) * 4);
    while (d->info.output_scanline < d->info.output_height) {
        const int y = static_cast<int>(d->info.output_scanline);
        // Non-CMYK rows are written directly into the image's scanline; CMYK rows go through the
        // row buffer.
        JSAMPROW row = cmyk ? d->row.get() : d->image.scanLine(y);
        if (jpeg_read_scanlines(&d->info, &row, 1) != 1)
            fail(reinterpret_cast<j_common_ptr>(&d->info), "no scanline");
        if (cmyk)
            cmykRowToRgb32(row, reinterpret_cast<QRgb *>(d->image.scanLine(y)), width,
                           d->info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&d->info);
    return std::move(d->image);
}

Result<QByteArray> encodeJpeg(const QImage &image, int quality)
{
    if (image.isNull())
        return Error::failed(QStringLiteral("JPEG: empty picture"));
    // JPEG has no alpha, so transparent parts are flattened onto white first.
    const QImage flat = onWhite(image);
    auto e = std::make_unique<Encode>();
    installErrors(e->errors.base);
    e->info.err = &e->errors.base;
    if (setjmp(e->errors.jump))
        return jpegError(e->errors.message);

    jpeg_create_compress(&e->info);
    e->created = true;
    jpeg_mem_dest(&e->info, &e->buffer, &e->size);
    e->info.image_width = static_cast<JDIMENSION>(flat.width());
    e->info.image_height = static_cast<JDIMENSION>(flat.height());
    // Rows are handed over as four bytes per pixel, with the fourth byte ignored.
    e->info.input_components = 4;
    e->info.in_color_space = kQtRgb32NoAlpha;
    jpeg_set_defaults(&e->info);
    jpeg_set_quality(&e->info, quality, TRUE);
    jpeg_start_compress(&e->info, TRUE);
    while (e->info.next_scanline < e->info.image_height) {
        // libjpeg's row type is not const, but the compressor only reads the rows.
        auto *row = const_cast<JSAMPLE *>(flat.constScanLine(static_cast<int>(e->info.next_scanline)));
        jpeg_write_scanlines(&e->info, &row, 1);
    }
    jpeg_finish_compress(&e->info);
    // The bytes are copied out before the Encode destructor frees the library's buffer.
    return QByteArray(reinterpret_cast<const char *>(e->buffer), static_cast<qsizetype>(e->size));
}

} // namespace orvane
