// Where the name and rect stamps place their characters, measured with a fixed measure:
// every character 10 wide (a half-width one 5), every text 20 high.
#include "render/NameStampLayout.h"
#include "render/RectStampLayout.h"
#include "render/RenderPipeline.h"
#include "render/ShapedFont.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Widths are counted per UTF-16 code unit: 5 below 0x80 and 10 for anything else, so "花子A"
// measures 25. Every height is 20.
class FixedMeasure final : public TextMeasure {
public:
    int textWidth(const QString &text) override
    {
        int width = 0;
        for (QChar c : text)
            width += c.unicode() < 0x80 ? 5 : 10;
        return width;
    }
    int textHeight(const QString &) override { return 20; }
};

// The positions of a layout, in the order it placed them.
QVector<QPoint> pointsOf(const TextLayout &layout)
{
    QVector<QPoint> points;
    for (const PlacedCharacter &placed : layout)
        points.append(placed.at);
    return points;
}

// The characters of a layout in placing order, which shows whether a line or column came first.
QString charactersOf(const TextLayout &layout)
{
    QString text;
    for (const PlacedCharacter &placed : layout)
        text += placed.character;
    return text;
}

TEST(NameLayoutTest, LinesAreCentredAsABlockAndOneByOne)
{
    FixedMeasure measure;
    // Block width: the widest line (40) plus its spacing (3 x 2); height 2 x 20 + 4.
    const TextLayout layout = LayoutNameText({u"山田花子"_qs, u"印"_qs}, {256, 256}, Arrangement::Lines,
                                             0, 2, 4, measure);
    // Each character steps 12 (10 wide plus spacing 2) from x = (256 − 46) / 2 = 105, at y = (256
    // − 44) / 2 = 106. The one-character second line is centred on its own at (256 − 10) / 2 =
    // 123, 20 + 4 lower.
    const QVector<QPoint> expected{{105, 106}, {117, 106}, {129, 106}, {141, 106}, {123, 130}};
    EXPECT_EQ(pointsOf(layout), expected);
}

TEST(NameLayoutTest, ColumnsRunRightToLeftEachCentredUpAndDown)
{
    FixedMeasure measure;
    // Italic allowance 4 widens every cell to 14; block width 2 x 14 + 6 = 34.
    const TextLayout layout = LayoutNameText({u"山田"_qs, u"花子A"_qs}, {256, 127}, Arrangement::Columns,
                                             4, 1, 6, measure);
    // The second column's characters come first, placed at the left.
    EXPECT_EQ(charactersOf(layout), u"花子A山田"_qs);
    // Columns start at (256 − 34) / 2 = 111 and at 111 + 14 + 6 = 131. Each is centred in 127 on
    // its own: "花子A", 62 high, at 32, and "山田", 41 high, at 43, stepping 20 + 1.
    const QVector<QPoint> expected{{111, 32}, {111, 53}, {113, 74}, {131, 43}, {131, 64}};
    EXPECT_EQ(pointsOf(layout), expected);
}

TEST(NameLayoutTest, TenLinesOfTwentyAreDrawnButAllLinesCountInTheCentring)
{
    FixedMeasure measure;
    const QStringList lines(11, QString(22, u'字'));
    const TextLayout layout = LayoutNameText(lines, {256, 256}, Arrangement::Lines, 0, 0, 2, measure);
    ASSERT_EQ(layout.size(), 10 * 20);
    // Block height 10 x 20 + 10 x 2; the block width is the whole 22-character line.
    EXPECT_EQ(layout.first().at, QPoint((256 - 220) / 2, (256 - 220) / 2));
    // Lines step 20 high plus spacing 2. Index 20 is the first character of the second line, since
    // only 20 per line are kept.
    EXPECT_EQ(layout.at(20).at.y(), layout.first().at.y() + 22);
}

TEST(NameLayoutTest, ColumnsBeyondTheTenthAreSkipped)
{
    FixedMeasure measure;
    const QStringList lines(12, QString(25, u'字'));
    // 12 columns of 25 keep ten columns of twenty characters, 200 in all.
    const TextLayout layout = LayoutNameText(lines, {256, 256}, Arrangement::Columns, 0, 0, 0, measure);
    EXPECT_EQ(layout.size(), 10 * 20);
}

TEST(RectLayoutTest, LinesAreLeftAlignedAndMovedLeftByTheLineWidth)
{
    FixedMeasure measure;
    // Widest line 30 + 2 x 1; x0 = (256 - 32) div 2 - 4; block height 2 x 20 + 3.
    const TextLayout layout = LayoutRectText({u"AB"_qs, u"株式会"_qs}, {256, 101}, Arrangement::Lines,
                                             0, 1, 3, 4, measure);
    // "AB" steps 6 (5 plus spacing 1) from x 108, and both lines stay left-aligned at 108. y =
    // (101 − 43) / 2 = 29, and the second line is 20 + 3 lower, at 52.
    const QVector<QPoint> expected{{108, 29}, {114, 29}, {108, 52}, {119, 52}, {130, 52}};
    EXPECT_EQ(pointsOf(layout), expected);
}

TEST(RectLayoutTest, ItalicAllowanceCountsInTheBlockWidth)
{
    FixedMeasure measure;
    // The allowance is 4 at size 18 with italic and none without.
    EXPECT_EQ(RectItalicAllowance(18, true), 4);
    EXPECT_EQ(RectItalicAllowance(18, false), 0);
    const TextLayout layout = LayoutRectText({u"株"_qs}, {256, 101}, Arrangement::Lines, 4, 0, 0, 0, measure);
    // The allowance widens the block to 10 + 4 = 14: x = (256 − 14) / 2 = 121 and y = (101 − 20) /
    // 2 = 40.
    EXPECT_EQ(layout.first().at, QPoint((256 - 14) / 2, (101 - 20) / 2));
}

TEST(RectLayoutTest, ColumnsStartAtACommonTopAndBlanksAdvanceByWidth)
{
    FixedMeasure measure;
    // Column 1 "株 式": 20 + 5 + 20 = 45 plus 2 gaps of 2; column 2 "課" 20.
    const TextLayout layout = LayoutRectText({u"株 式"_qs, u"課"_qs}, {101, 256}, Arrangement::Columns,
                                             0, 2, 5, 4, measure);
    // The second column is placed first, on the left.
    EXPECT_EQ(charactersOf(layout), u"課株 式"_qs);
    // A block width of 10 + 5 + 10 = 25 puts the columns at (101 − 25) / 2 = 38 and 53, both
    // starting at y 103. After 株 at 103 the blank sits at 125 and 式 at 125 + 5 + 2 = 132, because
    // the blank advances by its width 5 rather than 20.
    const QVector<QPoint> expected{{38, 103}, {53, 103}, {55, 125}, {53, 132}};
    EXPECT_EQ(pointsOf(layout), expected);
}

TEST(RectLayoutTest, TwentyLinesOfFiftyAreDrawnAndTheTwentyFirstCountsOneGap)
{
    FixedMeasure measure;
    const QStringList lines(21, QString(60, u'字'));
    const TextLayout across = LayoutRectText(lines, {256, 101}, Arrangement::Lines, 0, 0, 1, 0, measure);
    ASSERT_EQ(across.size(), 20 * 50);
    // 20 kept lines of height 20 plus 20 gaps of 1 (the 21st line adds one gap) make 420, so the
    // block starts above the area, at (101 − 420) / 2 = −159.
    EXPECT_EQ(across.first().at.y(), (101 - (20 * 20 + 20)) / 2);
    const TextLayout down = LayoutRectText(lines, {101, 256}, Arrangement::Columns, 0, 0, 1, 0, measure);
    ASSERT_EQ(down.size(), 20 * 50);
    // Down the page, 20 columns of width 10 plus 20 gaps give 101 / 2 − 220 / 2 = 50 − 110 = −60.
    EXPECT_EQ(down.first().at.x(), 101 / 2 - (20 * 10 + 20) / 2);
}

// A mode, size and character ratio, with the height and width NameFont must give.
struct FontCase {
    Arrangement mode;
    int size;
    int charRatio;
    int height;
    int width;
};

void PrintTo(const FontCase &c, std::ostream *os)
{
    *os << (c.mode == Arrangement::Lines ? "lines" : "columns") << "_size" << c.size << "_ratio" << c.charRatio;
}

class NameFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(NameFontTest, CharacterRatioShapesTheFont)
{
    const FontCase &c = GetParam();
    LogFont style;
    style.height = -112;
    style.faceName = u"ＭＳ Ｐ明朝"_qs;
    // The metrics passed to NameFont have height 113 and width 56.
    const LogFont font = NameFont(style, TextMetrics{113, 56}, c.mode, c.size, c.charRatio, -900);
    EXPECT_EQ(font.height, c.height);
    EXPECT_EQ(font.width, c.width);
    EXPECT_EQ(font.escapement, -900);
    EXPECT_EQ(font.faceName, style.faceName);
}

// In lines the size sets the height, raised by 2 × 25 to 134 for ratio 4, while the width stays
// 56; a negative ratio or a size below 10 gives height 0. In columns the height stays 113 and the
// ratio changes the width.
INSTANTIATE_TEST_SUITE_P(
    Ratios, NameFontTest,
    ::testing::Values(FontCase{Arrangement::Lines, 84, 0, 84, 56},
                      FontCase{Arrangement::Lines, 84, 4, 84 + 2 * 25, 56},
                      FontCase{Arrangement::Lines, 84, -10, 0, 56},   // negative: default height
                      FontCase{Arrangement::Lines, 5, 0, 0, 56},      // below 10: default height
                      FontCase{Arrangement::Columns, 84, 0, 113, 51}, // Q = 126
                      FontCase{Arrangement::Columns, 84, 4, 113, 71}, // Q = 176
                      FontCase{Arrangement::Columns, 84, -10, 113, 4}));

TEST(NameFontTest, ItalicAllowanceDependsOnTheMode)
{
    // At size 84 the allowance is 50 in lines and 33 in columns, and 0 without italic.
    EXPECT_EQ(NameItalicAllowance(Arrangement::Lines, 84, true), 50);
    EXPECT_EQ(NameItalicAllowance(Arrangement::Columns, 84, true), 33);
    EXPECT_EQ(NameItalicAllowance(Arrangement::Lines, 84, false), 0);
}

TEST(ArrangementTest, OnlyDownWithoutTheVerticalFontWritesColumns)
{
    // With the vertical font set, vertical writing is laid out as lines; horizontal writing always
    // is.
    EXPECT_EQ(ArrangementFor(WritingDirection::Vertical, false), Arrangement::Columns);
    EXPECT_EQ(ArrangementFor(WritingDirection::Vertical, true), Arrangement::Lines);
    EXPECT_EQ(ArrangementFor(WritingDirection::Horizontal, false), Arrangement::Lines);
    EXPECT_EQ(ArrangementFor(WritingDirection::Horizontal, true), Arrangement::Lines);
}

TEST(RectLinesFontTest, SmallCellsFallBackToTheDefaultHeight)
{
    const LogFont style;
    // A 9 x 4 cell gives height 0, while a 24 x 12 cell is taken as height and width, and the
    // escapement passed in is kept.
    EXPECT_EQ(RectLinesFont(style, {9, 4}, 0).height, 0);
    EXPECT_EQ(RectLinesFont(style, {24, 12}, -900).height, 24);
    EXPECT_EQ(RectLinesFont(style, {24, 12}, -900).width, 12);
    EXPECT_EQ(RectLinesFont(style, {24, 12}, -900).escapement, -900);
}

TEST(FontLimitsTest, FontsBeyondAnySizeCannotBeReadOrCreated)
{
    // Size 12288 gives height −16384, the largest still accepted; 12289 fails with the GetObject
    // error message. Likewise CreatableFont accepts a width of 16384 and fails at 16385.
    EXPECT_EQ(DescribedFont(u"ＭＳ 明朝"_qs, 12288, {})->height, -16384);
    const Result<LogFont> tooTall = DescribedFont(u"ＭＳ 明朝"_qs, 12289, {});
    ASSERT_FALSE(tooTall);
    EXPECT_EQ(tooTall.error().message, u"GetObjectエラー"_qs);
    LogFont wide;
    wide.width = 16384;
    EXPECT_EQ(CreatableFont(wide)->width, 16384);
    wide.width = 16385;
    const Result<LogFont> tooWide = CreatableFont(wide);
    ASSERT_FALSE(tooWide);
    EXPECT_EQ(tooWide.error().message, u"NewFont作成エラー"_qs);
}

} // namespace
} // namespace orvane
