/*
 * Tests the tilt helpers and the bitmap turn. RotatedX and RotatedY move a point within a 256 by
 * 256 preview. TiltAngle adds a random spread drawn from a seeded UniformRandom to a stored angle,
 * and TiltedFont writes the angle into a font's escapement. turnedPicture, rotatedPlace and
 * RotateBitmap size a turned picture, place it in a 257 by 257 control and fill the uncovered
 * corners. Extreme stored angles are checked to stay within int.
 */
#include "render/RotateBitmap.h"
#include "render/Tilt.h"

#include "platform/UniformRandom.h"

#include <QSet>

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(Tilt, TurnedPointsRoundWithTruncationTowardZero)
{
    // Even at angle zero some points move by one, for example (100, 50) to (101, 50), so the table
    // pins the exact rounding and not just the turn.
    const struct { int x, y, angle, rx, ry; } cases[] = {
        {100, 50, 0, 101, 50},  {10, 128, 0, 11, 128},  {128, 200, 0, 128, 199}, {200, 128, 0, 200, 128},
        {128, 10, 0, 128, 10},  {100, 50, 90, 51, 155}, {8, 97, 0, 9, 97},       {248, 97, 0, 248, 97},
        {8, 159, 0, 9, 158},    {248, 159, 0, 248, 158}, {8, 97, 10, 5, 118},    {248, 97, 10, 241, 77},
        {8, 159, 10, 16, 178},  {248, 159, 10, 252, 137}, {128, 128, 45, 128, 128},
    };
    // At 45 degrees the point (128, 128) stays where it is, so the turn is about that point.
    const QSize preview(256, 256);
    for (const auto &c : cases) {
        EXPECT_EQ(RotatedX(c.x, c.y, c.angle, preview), c.rx) << c.x << "," << c.y << " by " << c.angle;
        EXPECT_EQ(RotatedY(c.x, c.y, c.angle, preview), c.ry) << c.x << "," << c.y << " by " << c.angle;
    }
}

TEST(Tilt, AngleAddsTheRandomSpread)
{
    // The spread follows bmp + 2 * below(rnd) - rnd / 2. For rnd 4, below gives 0 to 3, so the
    // angles are 0, 2, 4 and 6 less 2, that is -2 to 4 in steps of two. For rnd 10 they run from
    // -5 to 13.
    const struct { int bmp, rnd; QSet<int> angles; } cases[] = {
        {0, 0, {0}},
        {3, 1, {3}},
        {0, 4, {-2, 0, 2, 4}},
        {0, 10, {-5, -3, -1, 1, 3, 5, 7, 9, 11, 13}},
    };
    for (const auto &c : cases) {
        // A fixed seed keeps the set repeatable, and 400 draws are expected to reach every
        // possible value.
        UniformRandom random(7);
        QSet<int> seen;
        for (int i = 0; i < 400; ++i)
            seen.insert(TiltAngle(c.bmp, c.rnd, random));
        EXPECT_EQ(seen, c.angles) << c.rnd;
    }
}

TEST(Tilt, TiltedFontSetsTheEscapementInTenths)
{
    LogFont font;
    font.height = -48;
    // The escapement is the angle in tenths of a degree, and the font's height passes through
    // unchanged.
    EXPECT_EQ(TiltedFont(font, 10).escapement, 100);
    EXPECT_EQ(TiltedFont(font, -90).escapement, -900);
    EXPECT_EQ(TiltedFont(font, 10).height, -48);
}

// Hand-edited files may hold any int: the angle then turns the same way (modulo a full
// turn) and both it and its escapement stay within int; ordinary values stay as they are.
TEST(Tilt, ExtremeStoredAnglesDrawWithoutOverflow)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    const struct { int bmp, rnd; } cases[] = {
        {most, 0}, {least, 0}, {most, most}, {least, least}, {0, most}, {least, most}, {500, 0}, {-720, 3},
    };
    for (const auto &c : cases) {
        UniformRandom drawing(11), same(11);
        const int angle = TiltAngle(c.bmp, c.rnd, drawing);
        // A second generator with the same seed reproduces the draw, assuming TiltAngle takes one
        // below(c.rnd) from its generator. The 64-bit sum cannot overflow even for the int
        // extremes.
        const std::int64_t exact = std::int64_t{c.bmp} + 2 * std::int64_t{same.below(c.rnd)} - c.rnd / 2;
        // Whatever limiting TiltAngle applies, the angle still turns the same way modulo a full
        // turn.
        EXPECT_EQ((angle - exact) % 360, 0) << c.bmp << " " << c.rnd;
        if (std::abs(exact) <= kLargestExactTilt) {
            EXPECT_EQ(angle, exact);
        }
        // No result exceeds kLargestExactTilt in size, even for the extreme inputs.
        EXPECT_LE(std::abs(angle), kLargestExactTilt);
    }
    // C++ % keeps the sign of the dividend, so the least int gives a negative escapement.
    EXPECT_EQ(TiltedFont(LogFont{}, most).escapement, (most % 360) * 10);
    EXPECT_EQ(TiltedFont(LogFont{}, least).escapement, (least % 360) * 10);
    EXPECT_EQ(TiltedFont(LogFont{}, kLargestExactTilt).escapement, kLargestExactTilt * 10);
}

TEST(RotateBitmap, SizesAndPlacesOfBothForms)
{
    // A 256 square turned 30 degrees needs 256 × (cos 30 + sin 30) ≈ 349.7, giving 350 on each
    // side. For 256 by 127 the size is 256 × 0.866 + 127 × 0.5 ≈ 285 wide and 256 × 0.5 + 127 ×
    // 0.866 ≈ 238 high.
    const struct { QSize source; int angle; QSize turned; QRect place; } cases[] = {
        {{256, 256}, 30, {350, 350}, {0, 0, 256, 257}},
        {{256, 127}, 30, {285, 238}, {0, 21, 257, 214}},
        {{256, 256}, -30, {350, 350}, {0, 0, 256, 257}},
        {{256, 256}, 90, {256, 256}, {0, 0, 256, 257}},
    };
    for (const auto &c : cases) {
        QImage source(c.source, QImage::Format_ARGB32);
        source.fill(Qt::red);
        const QImage turned = turnedPicture(source, kWhite, c.angle);
        EXPECT_EQ(turned.size(), c.turned) << c.angle;
        EXPECT_EQ(rotatedPlace(turned.size(), QSize(257, 257)), c.place);
        // Both forms report the same place and return a 256 by 256 bitmap.
        for (RotateForm form : {RotateForm::Stretching, RotateForm::Cropping}) {
            const RotatedPreview preview = RotateBitmap(source, kWhite, c.angle, form, QSize(257, 257));
            EXPECT_EQ(preview.place, c.place);
            EXPECT_EQ(preview.bitmap.size(), QSize(256, 256));
        }
    }
}

TEST(RotateBitmap, TurnsCounterClockwiseAndFillsTheCorners)
{
    // A picture whose right half is red: turned a quarter counter-clockwise the red
    // half is on top.
    QImage source(100, 100, QImage::Format_ARGB32);
    source.fill(Qt::white);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    // A positive angle turns the picture counter-clockwise, so the red right half ends up on top.
    const QImage quarter = turnedPicture(source, kWhite, 90);
    EXPECT_EQ(quarter.pixel(50, 10), qRgb(255, 0, 0));
    EXPECT_EQ(quarter.pixel(50, 90), qRgb(255, 255, 255));
    // At 45 degrees the corners lie outside the turned picture and take the given fill colour.
    const QImage eighth = turnedPicture(source, 0x00FF00, 45);
    EXPECT_EQ(eighth.pixel(0, 0), qRgb(0, 255, 0));
}

TEST(RotateBitmap, CroppingCopiesTheCentreOfTheTurnedPicture)
{
    QImage source(256, 127, QImage::Format_ARGB32);
    source.fill(Qt::red);
    // The crop window is centred: (285 - 257) / 2 gives 14.
    const RotatedPreview preview = RotateBitmap(source, kWhite, 30, RotateForm::Cropping, QSize(257, 257));
    // The crop (14, 12)-(271, 226) of the 285 by 238 picture, at scale one: its centre is red.
    EXPECT_EQ(preview.bitmap.pixel(128, 107), qRgb(255, 0, 0));
    // Below the control's height the bitmap keeps the fill.
    EXPECT_EQ(preview.bitmap.pixel(128, 250), qRgb(255, 255, 255));
}

} // namespace
} // namespace orvane
