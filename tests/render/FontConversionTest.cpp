/*
 * Checks how a point size and style become the font fields that a metafile record carries, and how
 * those fields are turned back into a measured Qt font. logFontFor and pointsToPixels produce the
 * fields, and ResolvedFont::of resolves them into metrics and runs of per-character advances. The
 * canvases then measure text with those same fonts. The sign of the height picks between the
 * character height and the cell height. A face name that starts with '@' selects the vertical
 * layout, where full-width characters are turned inside their cells.
 */
#include "render/BitmapCanvas.h"
#include "render/LogFont.h"
#include "render/MetafileRecorder.h"
#include "render/ResolvedFont.h"

#include <gtest/gtest.h>

#include <numeric>

namespace orvane {
namespace {

TEST(LogFont, PointsBecomeRoundedCharacterHeightsAt96Dpi)
{
    // Each pair is points × 96 / 72 rounded to the nearest pixel: 34 → 45.33 → 45, 46 → 61.33 →
    // 61, and 8 → 10.67 → 11, which rounds up.
    const struct { int points; int pixels; } cases[] = {{34, 45}, {46, 61}, {36, 48}, {8, 11}, {9, 12}, {42, 56}};
    for (const auto &c : cases) {
        EXPECT_EQ(pointsToPixels(c.points), c.pixels) << c.points;
        // The pixel count is stored negated, because a negative height asks for the character
        // height rather than the cell height.
        EXPECT_EQ(logFontFor(QStringLiteral("ＭＳ 明朝"), c.points, {}).height, -c.pixels);
    }
}

TEST(LogFont, StyleBecomesWeightAndFlags)
{
    const LogFont font = logFontFor(QStringLiteral("ＭＳ Ｐ明朝"), 36, FontStyle{true, true, true, true});
    // 700 is GDI's bold weight; an unbolded style would give a lighter weight.
    EXPECT_EQ(font.weight, 700);
    EXPECT_TRUE(font.italic && font.underline && font.strikeout);
    // 128 is GDI's Shift-JIS character set, which is set even though the face name alone does not
    // ask for it.
    EXPECT_EQ(font.charSet, 128);
    EXPECT_EQ(font.escapement, 0);
}

// Builds font fields by hand, so the tests below can pass any height, including a positive one or
// zero, which logFontFor never produces from points.
LogFont face(int height, int width = 0, const QString &name = QStringLiteral("ＭＳ 明朝"))
{
    LogFont font;
    font.height = height;
    font.width = width;
    font.faceName = name;
    return font;
}

TEST(ResolvedFont, NegativeHeightIsTheCharacterHeightPositiveTheCellHeight)
{
    // The IPA faces have ascent + descent = one em, as the Windows faces they stand for.
    for (int pixels : {12, 45, 48, 61}) {
        // A character height passes straight through as Qt's pixel size.
        EXPECT_EQ(ResolvedFont::of(face(-pixels)).qfont().pixelSize(), pixels);
        EXPECT_EQ(ResolvedFont::of(face(-pixels)).metrics().height, pixels);
        // For these faces the cell height equals the em, so a positive height of the same number
        // gives the same metrics height.
        EXPECT_EQ(ResolvedFont::of(face(pixels)).metrics().height, pixels);
    }
    // A height of zero leaves the size to the resolver's default, which only needs to be a
    // readable size here.
    EXPECT_GT(ResolvedFont::of(face(0)).metrics().height, 10);
}

TEST(ResolvedFont, WidthStretchesToTheAverageCharacterWidth)
{
    const ResolvedFont &natural = ResolvedFont::of(face(-48));
    const int ave = natural.metrics().aveCharWidth;
    ASSERT_GT(ave, 0);
    // A nonzero width asks for an average character width, and the glyphs are stretched
    // horizontally to meet it.
    const ResolvedFont &narrow = ResolvedFont::of(face(-48, ave / 2));
    EXPECT_EQ(narrow.metrics().aveCharWidth, ave / 2);
    const QString text = QStringLiteral("印鑑");
    // Halving the average width halves the run's advance, with two pixels allowed for rounding
    // across the two characters.
    EXPECT_NEAR(narrow.run(text).advance, natural.run(text).advance / 2, 2);
    // A full-width character in the monospaced face advances one em.
    EXPECT_EQ(natural.run(QStringLiteral("印")).advance, 48);
}

TEST(ResolvedFont, AdvancesSumToTheTextWidthPerUtf16Unit)
{
    // The text is nine BMP characters plus one character outside the BMP, which takes two UTF-16
    // units, so 11 advances are expected.
    const TextRun &run = ResolvedFont::of(face(-40, 0, QStringLiteral("ＭＳ Ｐ明朝"))).run(QStringLiteral("'24.01.01𠮷"));
    ASSERT_EQ(run.dx.size(), 11);
    // The advances must add up exactly to the run's advance, or positioned text records would
    // drift away from measured widths.
    EXPECT_EQ(std::accumulate(run.dx.cbegin(), run.dx.cend(), 0), run.advance);
}

TEST(ResolvedFont, VerticalFaceStandsFullWidthCharactersInCellsOfOneCellHeight)
{
    const LogFont vertical = face(-40, 0, QStringLiteral("@ＭＳ 明朝"));
    const ResolvedFont &font = ResolvedFont::of(vertical);
    ASSERT_TRUE(font.vertical());
    // Two full-width kanji and one half-width Latin letter, so the turned and upright cases appear
    // in one run.
    const TextRun &run = font.run(QStringLiteral("山田A"));
    ASSERT_EQ(run.pieces.size(), 3);
    EXPECT_TRUE(run.pieces[0].turned);
    EXPECT_TRUE(run.pieces[1].turned);
    EXPECT_FALSE(run.pieces[2].turned);
    // A turned character advances one cell height instead of its own width.
    EXPECT_EQ(run.dx[0], font.metrics().height);
    // The second piece therefore starts at x equal to one cell height.
    EXPECT_EQ(run.pieces[1].x, font.metrics().height);
}

// With a quarter turn clockwise the vertical face writes downward: the ink of a
// two-character column is taller than wide.
TEST(ResolvedFont, VerticalFaceTurnedClockwiseWritesDownward)
{
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        BitmapCanvas canvas(image);
        LogFont font = face(-40, 0, QStringLiteral("@ＭＳ 明朝"));
        // Escapement is in tenths of a degree, counter-clockwise, so -900 is a quarter turn
        // clockwise.
        font.escapement = -900;
        canvas.setFont(font);
        canvas.setTextColour(kBlack);
        // The reference point is x = 100; with this turn the glyphs should fall to the left of it.
        canvas.textOut(100, 20, QStringLiteral("一一"));
    }
    QRect ink;
    // Gathers the bounding box of every pixel darker than mid-grey.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    // "一" is a horizontal bar: upright bars stacked downward, to the left of x = 100.
    EXPECT_LE(ink.right(), 100);
    // Two 40-pixel characters stacked downward give a column taller than one em, and each bar
    // keeps some width.
    EXPECT_GT(ink.height(), 40);
    EXPECT_GT(ink.width(), 25);
}

TEST(Targets, BitmapAndMetafileMeasureAlike)
{
    QImage image(256, 256, QImage::Format_ARGB32);
    BitmapCanvas bitmap(image);
    MetafileRecorder recorder(QSize(255, 255));
    // 36 points at 96 dpi is 48 pixels, which is the height both targets must report.
    const LogFont font = logFontFor(QStringLiteral("ＭＳ Ｐ明朝"), 36, FontStyle{.bold = true});
    bitmap.setFont(font);
    recorder.setFont(font);
    for (const QString &text : {QStringLiteral("部 署 名"), QStringLiteral("'24.01.01"), QStringLiteral("氏")}) {
        // The bitmap canvas and the metafile recorder must agree on widths, or layout would differ
        // between the preview and the saved metafile.
        EXPECT_EQ(bitmap.textWidth(text), recorder.textWidth(text)) << text.toStdString();
        EXPECT_EQ(bitmap.textHeight(text), 48);
        EXPECT_EQ(recorder.textHeight(text), 48);
    }
}

} // namespace
} // namespace orvane
