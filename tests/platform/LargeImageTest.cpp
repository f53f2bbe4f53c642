#include "platform/LargeImage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvane::test {
namespace {

bool allZero(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar *line = image.constScanLine(y);
        if (!std::all_of(line, line + image.bytesPerLine(), [](uchar b) { return b == 0; }))
            return false;
    }
    return true;
}

// A picture asked for cleared comes cleared, also where a picture before it wrote and
// was dropped: from the heap, in memory kept from a picture of the same size or a larger
// one, and in fresh memory after a smaller one.
TEST(LargeImage, ClearedWhenAskedAfterAWrittenPicture)
{
    const struct {
        QSize written;
        QSize cleared;
    } cases[] = {
        {{100, 100}, {120, 90}},
        {{1000, 1000}, {1000, 1000}},
        {{2000, 2000}, {1000, 800}},
        {{1000, 1000}, {2000, 1500}},
    };
    for (const auto &c : cases) {
        {
            QImage written = largeImage(c.written, QImage::Format_RGB32, false);
            ASSERT_EQ(written.size(), c.written);
            written.fill(0xFFFFFFFFu);
        }
        const QImage cleared = largeImage(c.cleared, QImage::Format_ARGB32_Premultiplied, true);
        ASSERT_EQ(cleared.size(), c.cleared);
        EXPECT_EQ(cleared.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(allZero(cleared)) << c.written.width() << " then " << c.cleared.width();
    }
}

} // namespace
} // namespace orvane::test
