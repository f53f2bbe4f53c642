// Bitmaps from outside: the format from the content, the size checked before anything is
// decoded, libjpeg-turbo's errors and limits, JPEG writing, the clipboard's offers and the
// character sets of metafile text.
#include "platform/Clipboard.h"
#include "platform/JpegCodec.h"
#include "platform/PictureFormat.h"
#include "platform/RasterPicture.h"
#include "platform/WindowsCharset.h"
#include "support/RecordingClipboard.h"
#include "support/EncodedPicture.h"

#include <QMimeData>
#include <QPainter>
#include <QtEndian>

#include <cstdio>
#include <jpeglib.h>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::encoded;

// Paints the top-left quarter red on white: for 40 by 30 that is x 0 to 19 and y 0 to 14, so the
// reading tests probe (5, 5) for red and (35, 25) for white.
QImage sample(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::red);
    return image;
}

// JPEGs through the program's own encoder, the other formats through Qt's.
QByteArray encodedAs(const QImage &image, const char *format)
{
    if (QByteArray(format) == "JPEG")
        return encodeJpeg(image, 90).value();
    return encoded(image, format);
}

// A copy of a JPEG whose frame header says width by height.
QByteArray withJpegSize(QByteArray jpeg, quint16 width, quint16 height)
{
    // Walks the segments after the two-byte start marker; each length counts itself but not the
    // 0xFF and marker bytes, hence the step of 2 + length. The bound keeps the width bytes at at +
    // 7 and at + 8 inside the data.
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const auto marker = static_cast<quint8>(jpeg[at + 1]);
        const quint16 length = qFromBigEndian<quint16>(jpeg.constData() + at + 2);
        // 0xC0 and 0xC2 are the baseline and progressive frame headers; after the length and the
        // one-byte sample precision come height, then width.
        if (marker == 0xC0 || marker == 0xC2) {
            qToBigEndian(height, jpeg.data() + at + 5);
            qToBigEndian(width, jpeg.data() + at + 7);
            return jpeg;
        }
        at += 2 + length;
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// A valid progressive grey JPEG of 568 scans: every AC coefficient in its own band, each
// refined bit by bit. No encoder writes that many; the decoder must stop early.
QByteArray manyScanJpeg()
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = 16;
    info.image_height = 16;
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    // jpeg_set_defaults reads in_color_space, so that is set first, and it clears the scan script,
    // so scan_info is set only afterwards.
    jpeg_set_defaults(&info);
    std::vector<jpeg_scan_info> scans;
    // One DC scan, then for each of the 63 AC coefficients a first scan at Al 8 and eight
    // refinements down to Al 0: 1 + 63 × 9 = 568 scans.
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
        scans.push_back({1, {0}, k, k, 0, 8});
        for (int al = 7; al >= 0; --al)
            scans.push_back({1, {0}, k, k, al + 1, al});
    }
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(16, 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&info, &r, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), static_cast<qsizetype>(size));
    std::free(out);
    return bytes;
}

TEST(PictureFormat, IsToldFromTheContent)
{
    const QImage image = sample(QSize(8, 6));
    // The metafile cases hold only leading bytes and zero padding, so the format must come from
    // the start of the data; " EMF" sits at offset 4 + 36 = 40.
    const struct { QByteArray bytes; PictureFormat format; } cases[] = {
        {encodedAs(image, "BMP"), PictureFormat::Bmp},
        {encodedAs(image, "PNG"), PictureFormat::Png},
        {encodedAs(image, "JPEG"), PictureFormat::Jpeg},
        {QByteArray::fromHex("d7cdc69a"), PictureFormat::Wmf},
        {QByteArray::fromHex("010009000003") + QByteArray(12, '\0'), PictureFormat::Wmf},
        {QByteArray::fromHex("01000000") + QByteArray(36, '\0') + " EMF" + QByteArray(44, '\0'), PictureFormat::Emf},
        {QByteArray("GIF89a") + QByteArray(20, '\0'), PictureFormat::Unknown},
        {QByteArray(), PictureFormat::Unknown},
    };
    for (const auto &c : cases)
        EXPECT_EQ(sniffPictureFormat(c.bytes), c.format) << c.bytes.left(8).toHex().constData();
}

TEST(RasterPicture, ReadsEachFormatWithItsPixels)
{
    const QImage image = sample(QSize(40, 30));
    for (const char *format : {"BMP", "PNG", "JPEG"}) {
        const Result<QImage> read = readRasterPicture(encodedAs(image, format));
        ASSERT_TRUE(read.ok()) << format;
        EXPECT_EQ(read->size(), QSize(40, 30)) << format;
        // JPEG shifts colours a little, so red's distance from 255 plus the green that crept in
        // must stay under 24.
        EXPECT_LT(std::abs(qRed(read->pixel(5, 5)) - 255) + qGreen(read->pixel(5, 5)), 24) << format;
        EXPECT_GT(qGreen(read->pixel(35, 25)), 230) << format;
    }
}

TEST(RasterPicture, RefusesMoreThanFortyMillionPixelsBeforeDecoding)
{
    // Each header claims far more than the 8 by 8 pixels behind it, so the size message can only
    // come from a check on the header: BMP width and height at 18 and 22, PNG's IHDR fields at 16
    // and 20, the JPEG frame header. 8000 × 8000 is already 64 million pixels.
    QByteArray bmp = encodedAs(sample(QSize(8, 8)), "BMP");
    qToLittleEndian<qint32>(8000, bmp.data() + 18);
    qToLittleEndian<qint32>(-8000, bmp.data() + 22);
    QByteArray png = encodedAs(sample(QSize(8, 8)), "PNG");
    qToBigEndian<quint32>(9000, png.data() + 16);
    qToBigEndian<quint32>(9000, png.data() + 20);
    const QByteArray jpeg = withJpegSize(encodedAs(sample(QSize(8, 8)), "JPEG"), 65000, 65000);
    for (const QByteArray &bytes : {bmp, png, jpeg}) {
        const Result<QImage> read = readRasterPicture(bytes);
        ASSERT_FALSE(read.ok()) << bytes.left(4).toHex().constData();
        EXPECT_TRUE(read.error().message.contains(QStringLiteral("大きすぎ"))) << qPrintable(read.error().message);
    }
    // The limit is on the product: 8000 × 5000 = 40,000,000 passes, one more row fails, and a zero
    // side fails.
    EXPECT_TRUE(checkPictureSize(8000, 5000).ok());
    EXPECT_FALSE(checkPictureSize(8000, 5001).ok());
    EXPECT_FALSE(checkPictureSize(0, 10).ok());
}

TEST(RasterPicture, DamagedPicturesAreErrors)
{
    const QImage image = sample(QSize(64, 48));
    for (const char *format : {"BMP", "PNG", "JPEG"}) {
        const QByteArray whole = encodedAs(image, format);
        // Half the bytes, and 30 bytes, which stops inside the BMP and PNG headers.
        for (const QByteArray &damaged : {whole.left(whole.size() / 2), whole.left(30)}) {
            const Result<QImage> read = readRasterPicture(damaged);
            EXPECT_FALSE(read.ok()) << format << " cut to " << damaged.size();
        }
    }
}

TEST(JpegCodec, DecodesAtTheSmallestEighthThatCoversTheWantedSize)
{
    const QByteArray jpeg = encodedAs(sample(QSize(800, 600)), "JPEG");
    // Each case is the smallest n/8 of 800 by 600 whose both sides reach the wanted size: for 100
    // by 100, 1/8 gives 100 by 75, too short, so 2/8; for 256 by 256, 3/8 gives 300 by 225, so
    // 4/8; for 256 by 64, 3/8 is enough. Empty or too wide reads at full size.
    const struct { QSize wanted; QSize decoded; } cases[] = {
        {{}, {800, 600}},
        {{100, 100}, {200, 150}},
        {{256, 256}, {400, 300}},
        {{256, 64}, {300, 225}},
        {{801, 10}, {800, 600}},
    };
    for (const auto &c : cases) {
        const Result<QImage> read = decodeJpeg(jpeg, c.wanted);
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(read->size(), c.decoded) << c.wanted.width() << "x" << c.wanted.height();
    }
}

TEST(JpegCodec, StopsAtMoreProgressiveScansThanAnyEncoderWrites)
{
    // The JPEG is valid, so the refusal can only come from a limit on the number of scans.
    const Result<QImage> read = decodeJpeg(manyScanJpeg());
    ASSERT_FALSE(read.ok());
    EXPECT_TRUE(read.error().message.contains(QStringLiteral("scans"))) << qPrintable(read.error().message);
}

TEST(JpegCodec, WritesQualityNinetyWithTransparencyOnWhite)
{
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const Result<QByteArray> jpeg = encodeJpeg(picture, 90);
    ASSERT_TRUE(jpeg.ok());
    // The first luminance quantizer of quality 90 is 16 * (200 - 2 * 90) / 100, rounded: 3.
    const qsizetype table = jpeg->indexOf(QByteArray::fromHex("ffdb"));
    ASSERT_GT(table, 0);
    // After 0xFF 0xDB come a two-byte length and one byte of precision and table number, so the
    // first entry sits at table + 5.
    EXPECT_EQ(static_cast<quint8>(jpeg->at(table + 5)), 3);
    const Result<QImage> back = decodeJpeg(*jpeg);
    ASSERT_TRUE(back.ok());
    EXPECT_GT(qGray(back->pixel(16, 16)), 250);
}

TEST(Clipboard, OffersEnhancedBeforeWindowsMetafilesAndPngBeforeBmpAndJpeg)
{
    // Each type's data is its own name, so metafile().bytes shows which offer was taken; an empty
    // expected type means no offer, hence the tests of its first character.
    const struct { QStringList types; const char *metafile; const char *bitmap; } cases[] = {
        {{"image/jpeg", "image/x-wmf", "image/bmp", "image/x-emf", "image/png"}, "image/x-emf", "image/png"},
        {{"image/jpeg", "application/x-openoffice-wmf;windows_formatname=\"Image WMF\""},
         "application/x-openoffice-wmf;windows_formatname=\"Image WMF\"", "image/jpeg"},
        {{"application/x-openoffice-emf;windows_formatname=\"Image EMF\"", "image/x-wmf", "image/bmp"},
         "application/x-openoffice-emf;windows_formatname=\"Image EMF\"", "image/bmp"},
        {{"text/plain"}, "", ""},
    };
    for (const auto &c : cases) {
        test::RecordingClipboard clipboard;
        auto *offer = new QMimeData;
        for (const QString &type : c.types)
            offer->setData(type, type.toUtf8());
        clipboard.replace(offer);
        EXPECT_EQ(clipboard.offersMetafile(), *c.metafile != 0);
        EXPECT_EQ(clipboard.offersBitmap(), *c.bitmap != 0);
        EXPECT_EQ(clipboard.metafile().mimeType, QString::fromLatin1(c.metafile));
        EXPECT_EQ(clipboard.metafile().bytes, QByteArray(c.metafile));
        EXPECT_EQ(clipboard.bitmap().mimeType, QString::fromLatin1(c.bitmap));
    }
}

TEST(WindowsCharset, ShiftJisTextKeepsTheBytesOfEveryCharacter)
{
    // 128 is the Windows Shift-JIS set; the kanji take two bytes each and the others one, so the
    // characters start at bytes 0, 2, 4 and 5.
    const CharsetText text = decodeCharset(128, QByteArray("\x93\xfa\x95\x74" "A\xb1", 6));
    EXPECT_EQ(text.text, QStringLiteral("日付Aｱ"));
    EXPECT_EQ(text.byteOffsets, (QVector<int>{0, 2, 4, 5}));
    // Counts are per UTF-16 unit: the emoji's surrogate pair has no Shift-JIS form and becomes one
    // '?', counted 1 then 0.
    const CharsetBytes bytes = encodeCharset(128, QStringLiteral("印A\U0001F600"));
    EXPECT_EQ(bytes.bytes, QByteArray("\x88\xf3" "A?"));
    EXPECT_EQ(bytes.byteCounts, (QVector<int>{2, 1, 1, 0}));
    // Set 0 moves to 128 for the Japanese text but not for ASCII or Korean; set 1 stays even with
    // Japanese text.
    const struct { int charSet; QString text; int chosen; } cases[] = {
        {0, QStringLiteral("Abc"), 0},
        {0, QStringLiteral("日付"), 128},
        {1, QStringLiteral("日付"), 1},
        {0, QStringLiteral("한"), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(charsetFor(c.charSet, c.text), c.chosen) << qPrintable(c.text);
}

} // namespace
} // namespace orvane
