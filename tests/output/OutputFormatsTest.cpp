#include "output/OutputFormats.h"
#include "output/StampPicture.h"
#include "output/TransferProducts.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"
#include "render/playback/MetafilePicture.h"

#include <uemf.h>
#include <uemf_safe.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cstring>

namespace orvane {
namespace {

// The frame of an EMF in pixels, read with libUEMF's own record checks (header first, EOF
// last); empty when a record fails them.
QSize emfFrame(const QByteArray &emf)
{
    const char *at = emf.constData();
    const char *end = at + emf.size();
    QSize frame;
    uint32_t type = 0;
    while (at < end) {
        uint32_t size = 0;
        if (!U_emf_record_sizeok(at, end, &size, &type, 1) || !U_emf_record_safe(at) || size == 0)
            return {};
        if (at == emf.constData()) {
            U_EMRHEADER header;
            std::memcpy(&header, at, sizeof header);
            if (header.emr.iType != U_EMR_HEADER)
                return {};
            // The frame is in hundredths of a millimetre, at 96 pixels per inch.
            const auto pixels = [](int32_t hundredths) { return qRound(hundredths * 96.0 / 2540.0); };
            frame = QSize(pixels(header.rclFrame.right - header.rclFrame.left),
                          pixels(header.rclFrame.bottom - header.rclFrame.top));
        }
        at += size;
    }
    return type == U_EMR_EOF ? frame : QSize();
}

QImage drawnSvg(const QByteArray &svg, QSize frame)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.viewBox().size() != frame)
        return {};
    QImage image(frame, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

bool redInk(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 200 && qGreen(pixel) < 100;
}

// A picture laid on white paper, as a format without alpha holds it.
QImage onWhite(const QImage &picture)
{
    QImage paper(picture.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, picture);
    return paper;
}

// Every format of the table writes the stamp in both modes, and a reader of its kind reads
// it back: a bitmap pixel for pixel (on white paper where the format has no alpha), an SVG as a drawing with the stamp's red frame, an
// EMF as records that pass libUEMF's checks, framed at the picture's size. A row without
// a reader here fails.
TEST(OutputFormats, EveryFormatRoundTripsThroughItsWriterAndAReader)
{
    for (const ClipMode mode : {ClipMode::BMP, ClipMode::WMF}) {
        StampDocument doc{QDate(2024, 1, 1)};
        doc.General.clipMode = mode;
        FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
        UniformRandom random;
        RenderPipeline pipeline(doc, clock, random);
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        const StampPicture picture(pipeline.previewImage(), pipeline.previewMetafile(), mode, 300);
        for (const OutputFormat &format : outputFormats()) {
            const std::string name = format.name;
            EXPECT_EQ(outputFormatNamed(QString::fromLatin1(format.name).toUpper()), &format) << name;
            const Result<QByteArray> written = writtenBytes(format, picture);
            ASSERT_TRUE(written) << name;
            if (name == "jpg") {
                // Lossy: the red frame and the white paper survive.
                const QImage read = QImage::fromData(*written, "JPEG");
                ASSERT_EQ(read.size(), picture.bitmap().size()) << int(mode);
                EXPECT_GT(qRed(read.pixel(2, 150)), 200) << int(mode);
                EXPECT_LT(qGreen(read.pixel(2, 150)), 120) << int(mode);
                EXPECT_GT(qGreen(read.pixel(3, 3)), 200) << int(mode);
            } else if (format.form == PictureForm::Bitmap) {
                // Pixel for pixel, in what the format holds: BMP keeps no alpha, so what is
                // clear lies on white paper.
                const QImage read = QImage::fromData(*written, format.name);
                const QImage expected = read.hasAlphaChannel() ? picture.bitmap().convertToFormat(QImage::Format_ARGB32)
                                                               : onWhite(picture.bitmap());
                EXPECT_EQ(read.convertToFormat(expected.format()), expected) << name << " " << int(mode);
            } else if (name == "svg") {
                const QImage read = drawnSvg(*written, picture.frame());
                ASSERT_FALSE(read.isNull()) << name;
                EXPECT_TRUE(redInk(read.pixel(1, 150))) << name << " " << int(mode);
            } else if (name == "emf") {
                EXPECT_EQ(emfFrame(*written), picture.frame()) << name << " " << int(mode);
            } else if (name == "wmf") {
                const Result<MetafilePicture> read = MetafilePicture::read(*written);
                ASSERT_TRUE(read) << read.error().message.toStdString();
                EXPECT_EQ(read->format(), MetafilePicture::Format::Wmf);
                EXPECT_EQ(read->size(), picture.frame()) << int(mode);
            } else {
                ADD_FAILURE() << "no reader for " << name;
            }
        }
    }
}

} // namespace
} // namespace orvane
