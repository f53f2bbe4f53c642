// The rect stamp drawn on both targets, checked on the metafile's records and the preview.
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/FramePolygon.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <variant>

namespace orvane {
namespace {

// Copies out every record that holds the Record alternative of the recording's variant, in
// recording order. A recording without one gives an empty vector.
template <class Record>
std::vector<Record> recordsOf(const Metafile &metafile)
{
    std::vector<Record> found;
    for (const MetafileRecord &r : metafile.records())
        if (const auto *record = std::get_if<Record>(&r))
            found.push_back(*record);
    return found;
}

// Fixture that renders the rect stamp. Members are built in declaration order, so doc, clock and
// random exist before the pipeline that is built from them.
class RectStampTest : public ::testing::Test {
protected:
    // Makes the rect stamp the document's active kind before any test changes its settings.
    RectStampTest() { doc.activeKind = StampKind::RectStamp; }

    // Renders the rect stamp and keeps the result only on success, so a failed render leaves
    // result as it was. It returns the pipeline's own preview metafile, whose contents later
    // renders replace; callers copy what they compare across renders.
    const Metafile &render()
    {
        const Result<RenderResult> drawn = pipeline.render(StampKind::RectStamp);
        EXPECT_TRUE(drawn);
        if (drawn)
            result = *drawn;
        return pipeline.previewMetafile();
    }

    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderPipeline pipeline{doc, clock, random};
    // The result of the last successful render(); tests read the rect controls from it.
    RenderResult result;
};

// With the default settings the area is 256 x 101 at y 78, and the metafile is one smaller each
// way, 255 x 100. The frame is one rounded rectangle from (2, 2) to (255, 100) with 20 x 20
// corners. Each drawn character is one Text record, 28 in all.
TEST_F(RectStampTest, DefaultIsARoundedRectangleInAWideArea)
{
    const Metafile &metafile = render();
    EXPECT_EQ(pipeline.previewImage().place, QRect(0, 78, 256, 101));
    EXPECT_EQ(pipeline.previewImage().bitmap.size(), QSize(256, 256));
    EXPECT_EQ(metafile.size(), QSize(255, 100));
    const auto roundRects = recordsOf<record::RoundRect>(metafile);
    ASSERT_EQ(roundRects.size(), 1u);
    EXPECT_EQ(roundRects.front().box, QRect(QPoint(2, 2), QPoint(255, 100)));
    EXPECT_EQ(roundRects.front().corner, QSize(20, 20));
    EXPECT_EQ(recordsOf<record::Text>(metafile).size(), 10u + 9u + 9u);
    ASSERT_TRUE(result.rectControls.has_value());
    EXPECT_TRUE(result.rectControls->roundingEnabled);
}

// Six corners with the double frame set draw two polygons. The outer one is the hexagon at
// diameter 256, the same points as the flattened hexagon of the geometry test. The inner one is
// built at diameter 256 − 5 × 4 = 236 for line width 4. A polygon frame turns rounding off.
TEST_F(RectStampTest, HexagonWithADoubleFrameDrawsTheInnerOneFiveWidthsSmaller)
{
    doc.RectStamp.Polygon = NumberBox::of(6);
    doc.General.Kaku2jusen = true;
    const auto polygons = recordsOf<record::Polygon>(render());
    ASSERT_EQ(polygons.size(), 2u);
    const QVector<QPoint> outer{{216, 16}, {96, 3}, {8, 38}, {40, 85}, {160, 97}, {248, 63}};
    EXPECT_EQ(polygons[0].points, outer);
    EXPECT_EQ(polygons[1].points,
              FramePolygonVertices({256, 101}, {.corners = 6, .startAngle = 45, .diameter = 236, .lineWidth = 4}));
    EXPECT_FALSE(result.rectControls->roundingEnabled);
}

// One typed corner count and start angle, the text the corner box must hold after the render, the
// expected vertex count (or 0), and whether rounding is enabled.
struct CornerCase {
    const char16_t *corners;
    const char16_t *start;
    const char16_t *cornersAfter;
    size_t polygonPoints;   // 0: the rounded rectangle
    bool roundingEnabled;
};

// The case's name in test listings: the corner count and start angle as typed.
void PrintTo(const CornerCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.corners).toStdString() << '_' << QString::fromUtf16(c.start).toStdString();
}

class RectStampCornerTest : public RectStampTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(RectStampCornerTest, CornerCountIsCorrectedAndPicksTheFrame)
{
    const CornerCase &c = GetParam();
    doc.RectStamp.Polygon.text = QString::fromUtf16(c.corners);
    doc.RectStamp.PolyStart.text = QString::fromUtf16(c.start);
    const Metafile &metafile = render();
    EXPECT_EQ(doc.RectStamp.Polygon.text, QString::fromUtf16(c.cornersAfter));
    const auto polygons = recordsOf<record::Polygon>(metafile);
    const auto roundRects = recordsOf<record::RoundRect>(metafile);
    // The two frames exclude each other: either exactly one rounded rectangle, or exactly one
    // polygon with the corrected corner count as its vertex count.
    if (c.polygonPoints == 0) {
        EXPECT_TRUE(polygons.empty());
        EXPECT_EQ(roundRects.size(), 1u);
    } else {
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(static_cast<size_t>(polygons.front().points.size()), c.polygonPoints);
        EXPECT_TRUE(roundRects.empty());
    }
    EXPECT_EQ(result.rectControls->roundingEnabled, c.roundingEnabled);
}

// Corner counts are corrected from 2 to 3 and from 60 to 50. Four corners at 135 still draw the
// rounded rectangle, but with rounding off; at −45 they draw a four-point polygon. Corner text
// that is no integer stays as typed and draws the rounded rectangle with rounding on. A start
// angle that is no integer still lets five corners draw a pentagon.
INSTANTIATE_TEST_SUITE_P(Corners, RectStampCornerTest,
                         ::testing::Values(CornerCase{u"2", u"45", u"3", 3, false},
                                           CornerCase{u"60", u"45", u"50", 50, false},
                                           CornerCase{u"4", u"135", u"4", 0, false},
                                           CornerCase{u"4", u"-45", u"4", 4, false},
                                           CornerCase{u"x", u"45", u"x", 0, true},
                                           CornerCase{u"5", u"y", u"5", 5, false}));

// While the loading flag is set nothing is recorded, yet the corner box is still raised from 2 to
// 3 and the controls are computed. The unreadable line width stays as typed instead of falling
// back to 4 as it does after a normal render.
TEST_F(RectStampTest, WhileLoadingOnlyTheCornerCountAndControlsAreUpdated)
{
    doc.LoadingFlag = true;
    doc.RectStamp.Polygon.text = u"2"_qs;
    doc.RectStamp.LineWidth.text = u"x"_qs;
    EXPECT_TRUE(render().isEmpty());
    EXPECT_EQ(doc.RectStamp.Polygon.text, u"3"_qs);
    ASSERT_TRUE(result.rectControls.has_value());
    EXPECT_FALSE(result.rectControls->roundingEnabled);
    EXPECT_EQ(doc.RectStamp.LineWidth.text, u"x"_qs);
}

// The default line width is 4. At width 0 no frame is drawn, and the text, no longer moved left by
// the line width, starts 4 further right.
TEST_F(RectStampTest, LinesMoveLeftByTheLineWidthAndNoFrameAtWidthZero)
{
    const int framedLeft = recordsOf<record::Text>(render()).front().at.x();
    doc.RectStamp.LineWidth = NumberBox::of(0);
    const Metafile &metafile = render();
    EXPECT_TRUE(recordsOf<record::RoundRect>(metafile).empty());
    EXPECT_EQ(recordsOf<record::Text>(metafile).front().at.x(), framedLeft + 4);
}

// Ratio 100 gives the square area, so the octagon is not flattened. A frame shift of (10, 3) moves
// each vertex 10 right and 3 up, which is −3 in screen y.
TEST_F(RectStampTest, FrameShiftMovesThePolygonRightAndUp)
{
    doc.RectStamp.RectRatio = 100;
    doc.RectStamp.Polygon = NumberBox::of(8);
    const QVector<QPoint> plain = recordsOf<record::Polygon>(render()).front().points;
    doc.RectStamp.WakuShiftX = 10;
    doc.RectStamp.WakuShiftY = 3;
    const QVector<QPoint> shifted = recordsOf<record::Polygon>(render()).front().points;
    ASSERT_EQ(plain.size(), shifted.size());
    for (qsizetype k = 0; k < plain.size(); ++k)
        EXPECT_EQ(shifted[k] - plain[k], QPoint(10, -3)) << k;
}

// A diameter box with no number draws with 256, so the first vertex matches the default hexagon's
// (216, 16), and the box keeps its text.
TEST_F(RectStampTest, NonNumericDiameterDrawsWithTwoFiftySixAndStaysAsTyped)
{
    doc.RectStamp.Polygon = NumberBox::of(6);
    doc.RectStamp.PolyDiameter.text = u"abc"_qs;
    const auto polygons = recordsOf<record::Polygon>(render());
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons.front().points.front(), QPoint(216, 16));
    EXPECT_EQ(doc.RectStamp.PolyDiameter.text, u"abc"_qs);
}

// Empty text and a full-width letter count as having no digits, just as "x" does. Each box is
// rewritten with its last accepted value: line width 4, character size 18, rounding 20.
TEST_F(RectStampTest, BoxesWithoutDigitsTakeTheirLastAcceptedValues)
{
    doc.RectStamp.LineWidth.text = u"x"_qs;
    doc.RectStamp.stampText.siz.text = u""_qs;
    doc.RectStamp.RectRound.text = u"ｙ"_qs;
    render();
    EXPECT_EQ(doc.RectStamp.LineWidth, NumberBox::of(4));
    EXPECT_EQ(doc.RectStamp.stampText.siz, NumberBox::of(18));
    EXPECT_EQ(doc.RectStamp.RectRound, NumberBox::of(20));
}

// 21 lines of 60 characters at size 4 give 1000 Text records: 20 lines of 50 are drawn and the
// rest is not.
TEST_F(RectStampTest, TwentyLinesOfFiftyCharactersAreDrawn)
{
    doc.RectStamp.stampText.siz = NumberBox::of(4);
    doc.RectStamp.stampText.chr = QStringList(21, QString(60, u'角'));
    EXPECT_EQ(recordsOf<record::Text>(render()).size(), 1000u);
}

// A writing direction and vertical-font setting, with the '@' prefix and escapement the last
// recorded font must get.
struct DirectionCase {
    WritingDirection direction;
    bool verticalFont;
    bool atFace;
    int escapement;
};

void PrintTo(const DirectionCase &c, std::ostream *os)
{
    *os << (c.direction == WritingDirection::Vertical ? "down" : "across")
        << (c.verticalFont ? "_verticalFont" : "");
}

class RectStampDirectionTest : public RectStampTest, public ::testing::WithParamInterface<DirectionCase> {};

// Only the last recorded font is checked. Only vertical writing with the vertical font set takes
// the '@' face and escapement −900.
TEST_P(RectStampDirectionTest, OnlyDownWithTheVerticalFontUsesTheTurnedAtFace)
{
    doc.RectStamp.StampType = GetParam().direction;
    doc.General.TateItalic = GetParam().verticalFont;
    const auto fonts = recordsOf<record::Font>(render());
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().font.faceName.startsWith(u'@'), GetParam().atFace);
    EXPECT_EQ(fonts.back().font.escapement, GetParam().escapement);
}

INSTANTIATE_TEST_SUITE_P(Directions, RectStampDirectionTest,
                         ::testing::Values(DirectionCase{WritingDirection::Horizontal, false, false, 0},
                                           DirectionCase{WritingDirection::Horizontal, true, false, 0},
                                           DirectionCase{WritingDirection::Vertical, false, false, 0},
                                           DirectionCase{WritingDirection::Vertical, true, true, -900}));

// In bitmap mode, faded ink and a tilt of 30 change only the bitmap: the record count stays the
// same, the preview is marked tilted and its pixels differ. In metafile mode the preview is
// untilted and keeps the plain 256 x 101 place.
TEST_F(RectStampTest, TiltAndFadedInkTouchOnlyTheBitmapInBitmapMode)
{
    // render() returns the pipeline's own metafile, so the records are copied before the next
    // render. The QImage copy shares pixels, and since the pipeline does not draw over a picture
    // held elsewhere, it keeps the plain bitmap.
    const std::vector<MetafileRecord> plain = render().records();
    const QImage plainBitmap = pipeline.previewImage().bitmap;
    doc.General.KasureSet = true;
    doc.RectStamp.common.BmpAngle = 30;
    const Metafile &metafile = render();
    EXPECT_EQ(metafile.records().size(), plain.size());
    EXPECT_TRUE(pipeline.previewImage().tilted);
    EXPECT_NE(pipeline.previewImage().bitmap, plainBitmap);

    doc.General.clipMode = ClipMode::WMF;
    render();
    EXPECT_FALSE(pipeline.previewImage().tilted);
    EXPECT_EQ(pipeline.previewImage().place, QRect(0, 78, 256, 101));
}

} // namespace
} // namespace orvane
