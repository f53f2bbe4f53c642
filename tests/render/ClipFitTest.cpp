/*
 * Checks fitIntoPanel, which scales a picture to fill a 257x257 panel's 256-pixel side and centres
 * it on the other axis.
 */
#include "render/ClipFit.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(ClipFit, WidePicturesTakeTheWidthTallAndSquareOnesTheHeight)
{
    // 226x106 becomes 256 wide and 106*256/226, about 120.07, so 120 high, placed at (256-120)/2 =
    // 68. The 1x1000 case needs (256-1)/2 = 127.5, which lands on 128.
    const QSize panel(257, 257);
    const struct { QSize picture; QSize size; QPoint place; } cases[] = {
        {{400, 100}, {256, 64}, {0, 96}},
        {{100, 400}, {64, 256}, {96, 0}},
        {{300, 300}, {256, 256}, {0, 0}},
        {{226, 106}, {256, 120}, {0, 68}},
        // Flatter than 1:512 would round to nothing: one pixel stays.
        {{100000, 100}, {256, 1}, {0, 128}},
        {{1, 1000}, {1, 256}, {128, 0}},
    };
    for (const auto &c : cases) {
        const ClipFit fit = fitIntoPanel(c.picture, panel);
        EXPECT_EQ(fit.size, c.size) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(fit.place, c.place) << c.picture.width() << "x" << c.picture.height();
    }
}

} // namespace
} // namespace orvane
