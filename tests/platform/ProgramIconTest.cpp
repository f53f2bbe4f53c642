#include "platform/ProgramIcon.h"

#include <QImage>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

bool isSealRed(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

bool isPaper(QRgb pixel)
{
    return qAlpha(pixel) > 200 && qRed(pixel) > 220 && qGreen(pixel) > 220 && qBlue(pixel) > 200;
}

// The icon is drawn at every size a desktop asks for, the smallest included: a red seal
// covers much of it, paper shows above the seal and the corner outside the sheet stays clear.
TEST(ProgramIcon, RedSealOnPaperAtEverySize)
{
    for (const int size : {16, 22, 32, 48, 256}) {
        const QImage image = programIcon().pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        int red = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                red += isSealRed(image.pixel(x, y));
        const double share = double(red) / (size * size);
        EXPECT_GT(share, 0.15) << size;
        EXPECT_LT(share, 0.45) << size;
        EXPECT_TRUE(isPaper(image.pixel(size * 3 / 8, size / 8))) << size;
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
    }
}

} // namespace
} // namespace orvane::test
