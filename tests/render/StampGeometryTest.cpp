// Stamp areas, frame boxes, polygon frames and the rect stamp's frame choice.
#include "render/FramePolygon.h"
#include "render/RectFrameChoice.h"
#include "render/StampArea.h"
#include "render/StampFrame.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct AreaCase {
    int ratio;
    QRect area;
};

void PrintTo(const AreaCase &c, std::ostream *os)
{
    *os << "ratio" << c.ratio;
}

class StampAreaTest : public ::testing::TestWithParam<AreaCase> {};

// A ratio above 100 narrows the height and one below 100 narrows the width; 150 and 50, or 160 and
// 40, give the same extent turned. The leftover is split with the larger half first: 256 − 127 =
// 129 becomes 65 above and 64 below.
TEST_P(StampAreaTest, IsCentredInThePanelWithTheRatio)
{
    EXPECT_EQ(StampArea(GetParam().ratio), GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(Ratios, StampAreaTest,
                         ::testing::Values(AreaCase{100, QRect(0, 0, 256, 256)},
                                           AreaCase{150, QRect(0, 65, 256, 127)},
                                           AreaCase{50, QRect(65, 0, 127, 256)},
                                           AreaCase{160, QRect(0, 78, 256, 101)},
                                           AreaCase{40, QRect(78, 0, 101, 256)}));

// The outer box is inset by half the line width, and an odd width pulls the right and bottom edges
// one further in: 255 at width 4, 254 at width 5. The inner box sits two line widths inside the
// outer: 2 + 2 × 5 = 12 and 254 − 10 = 244.
TEST(StampFrameTest, BoxesFollowTheLineWidth)
{
    EXPECT_EQ(OuterFrameBox({256, 256}, 4), (FrameBox{2, 2, 255, 255}));
    EXPECT_EQ(OuterFrameBox({256, 256}, 5), (FrameBox{2, 2, 254, 254}));
    EXPECT_EQ(InnerFrameBox({256, 256}, 5), (FrameBox{12, 12, 244, 244}));
    EXPECT_EQ(InnerFrameBox({256, 101}, 4), (FrameBox{10, 10, 247, 92}));
}

// In a 256 x 101 area the hexagon keeps its width, but its y values are squeezed into 3 to 97.
TEST(FramePolygonTest, HexagonInAWideAreaIsFlattened)
{
    const PolygonFrame hexagon{.corners = 6, .startAngle = 45, .diameter = 256, .lineWidth = 4};
    const QVector<QPoint> expected{{216, 16}, {96, 3}, {8, 38}, {40, 85}, {160, 97}, {248, 63}};
    EXPECT_EQ(FramePolygonVertices({256, 101}, hexagon), expected);
}

// A square of diameter 200 starting at angle 0 has its first vertex 100 right of the centre, at
// (228, 128). A shift of (10, 20) adds 10 to x and subtracts 20 from y.
TEST(FramePolygonTest, ShiftMovesRightAndUp)
{
    const PolygonFrame square{.corners = 4, .startAngle = 0, .diameter = 200, .lineWidth = 0};
    PolygonFrame shifted = square;
    shifted.shiftX = 10;
    shifted.shiftY = 20;
    const QVector<QPoint> plain = FramePolygonVertices({256, 256}, square);
    const QVector<QPoint> moved = FramePolygonVertices({256, 256}, shifted);
    ASSERT_EQ(plain.size(), 4);
    EXPECT_EQ(plain.first(), QPoint(228, 128));
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(moved.at(k), plain.at(k) + QPoint(10, -20)) << k;
}

struct ChoiceCase {
    const char16_t *corners;
    const char16_t *start;
    const char16_t *diameter;
    RectFrameChoice expected;
    const char16_t *cornerText;   // the corner-count box afterwards
    bool roundedRect;
    bool roundingEnabled;
};

// The case's name in test listings: corners, start angle and diameter as typed.
void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.corners).toStdString() << '_' << QString::fromUtf16(c.start).toStdString() << '_'
        << QString::fromUtf16(c.diameter).toStdString();
}

class RectFrameChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// Each box is given text and an accepted value. The read corrects only the corner count text and
// leaves the start and diameter text alone. Among these cases only four corners at 45 or 135
// choose the rounded rectangle, and rounding is enabled only at 45.
TEST_P(RectFrameChoiceTest, ReadsCorrectsAndEnables)
{
    const ChoiceCase &c = GetParam();
    RectStampSettings rect;
    rect.Polygon = {QString::fromUtf16(c.corners), 4};
    rect.PolyStart = {QString::fromUtf16(c.start), 45};
    rect.PolyDiameter = {QString::fromUtf16(c.diameter), 256};
    const RectFrameChoice choice = ReadRectFrameChoice(rect);
    EXPECT_EQ(choice.corners, c.expected.corners);
    EXPECT_EQ(choice.startAngle, c.expected.startAngle);
    EXPECT_EQ(choice.diameter, c.expected.diameter);
    EXPECT_EQ(rect.Polygon.text, QString::fromUtf16(c.cornerText));
    EXPECT_EQ(rect.PolyStart.text, QString::fromUtf16(c.start));
    EXPECT_EQ(rect.PolyDiameter.text, QString::fromUtf16(c.diameter));
    EXPECT_EQ(choice.roundedRect(), c.roundedRect);
    EXPECT_EQ(choice.controls().roundingEnabled, c.roundingEnabled);
}

// "4５" with a full-width digit and the decimal "1.5" are not integers; they fall back to 45 and
// 256, as "abc" falls back to 4.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RectFrameChoiceTest,
    ::testing::Values(
        ChoiceCase{u"4", u"45", u"256", {4, 45, 256}, u"4", true, true},
        ChoiceCase{u"2", u"45", u"256", {3, 45, 256}, u"3", false, false},
        ChoiceCase{u"60", u"0", u"200", {50, 0, 200}, u"50", false, false},
        ChoiceCase{u"4", u"135", u"256", {4, 135, 256}, u"4", true, false},
        ChoiceCase{u"4", u"-45", u"256", {4, -45, 256}, u"4", false, false},
        ChoiceCase{u"6", u"45", u"256", {6, 45, 256}, u"6", false, false},
        // Text that is no integer draws with the defaults and stays as typed.
        ChoiceCase{u"abc", u"x", u"", {4, 45, 256}, u"abc", true, true},
        ChoiceCase{u"5", u"4５", u"1.5", {5, 45, 256}, u"5", false, false}));

} // namespace
} // namespace orvane
