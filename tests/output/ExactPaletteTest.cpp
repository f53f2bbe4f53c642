#include "output/ExactPalette.h"
#include "platform/PngCodec.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A ring of one ink, drawn with smooth edges on the given ground.
QImage inkRing(QImage::Format format, QColor ground)
{
    QImage image(120, 90, format);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(200, 20, 30), 3.5));
    painter.drawEllipse(QRectF(5.3, 4.7, 108.2, 80.1));
    return image;
}

QImage gradient()
{
    QImage image(300, 2, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x) {
        image.setPixel(x, 0, qRgba(x % 256, x / 256, 7, 255));
        image.setPixel(x, 1, qRgba(x % 256, x / 256, 7, 128));
    }
    return image;
}

QImage throughPng(const QImage &image)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    EXPECT_TRUE(encodePng(image, file));
    return QImage::fromData(file.data(), "PNG");
}

// A picture of up to 256 colours is indexed and comes back from a PNG with every pixel as
// it was; one with more colours stays as it is, and comes back from a PNG as it was too.
TEST(ExactPalette, IndexesFewColoursWithoutChangingAPixel)
{
    const struct {
        const char *name;
        QImage picture;
        bool indexed;
    } cases[] = {
        {"ink on clear ground", inkRing(QImage::Format_ARGB32_Premultiplied, Qt::transparent), true},
        {"ink on white paper", inkRing(QImage::Format_RGB32, Qt::white), true},
        {"ink on tinted paper, unpremultiplied", inkRing(QImage::Format_ARGB32, QColor(250, 240, 200, 90)), true},
        {"300 colours", gradient(), false},
        {"300 colours, premultiplied", gradient().convertToFormat(QImage::Format_ARGB32_Premultiplied), false},
        {"a format of another depth", inkRing(QImage::Format_RGB888, Qt::white), false},
    };
    for (const auto &c : cases) {
        const QImage result = withExactPalette(c.picture);
        EXPECT_EQ(result.format() == QImage::Format_Indexed8, c.indexed) << c.name;
        if (!c.indexed) {
            EXPECT_EQ(result, c.picture) << c.name;
        }
        const QImage original = c.picture.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(result.convertToFormat(QImage::Format_ARGB32), original) << c.name;
        EXPECT_EQ(throughPng(result).convertToFormat(QImage::Format_ARGB32), original) << c.name;
    }
}

} // namespace
} // namespace orvane
