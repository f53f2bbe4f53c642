/*
 * Checks the date stamp's face layout and the whole date render against hand-worked pixel numbers.
 * The face tests call drawDateStampFace on a 256 by 256 target, mostly a MeasuredRecorder whose
 * text heights are fixed. They then read the recorded band lines, frame boxes and text tops back
 * out of the metafile with segmentsOf, recordsOf and topsOf. The DateRender fixture instead runs
 * RenderDateStamp through a RenderContext built on a shared document, a fixed clock and a random
 * source. Each of those tests edits the document, renders, and checks the preview bitmap, the
 * metafile and what was written back into the document.
 */
#include "render/DateStampRenderer.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/MetafileRecorder.h"
#include "render/RenderContext.h"
#include "render/RenderPipeline.h"
#include "RecordedCalls.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace orvane {
namespace {

// A recording target whose text heights come from the test, so the layout arithmetic
// can be checked against hand-worked numbers.
class MeasuredRecorder final : public DrawTarget {
public:
    // Every call but textHeight goes to an inner MetafileRecorder of the same size, so the
    // recorded metafile is exactly what the face drawer produced; only the measured height is
    // replaced.
    MeasuredRecorder(QSize size, std::function<int(const LogFont &)> height)
        : m_inner(size), m_size(size), m_height(std::move(height)) {}
    Metafile finish() { return m_inner.finish(); }

    QSize size() const override { return m_size; }
    void setPen(int width, Colour colour) override { m_inner.setPen(width, colour); }
    void setFont(const LogFont &font) override { m_inner.setFont(font); }
    const LogFont &font() const override { return m_inner.font(); }
    void setTextColour(Colour colour) override { m_inner.setTextColour(colour); }
    void fillRect(const QRect &rect, Colour colour) override { m_inner.fillRect(rect, colour); }
    void ellipse(int l, int t, int r, int b) override { m_inner.ellipse(l, t, r, b); }
    void roundRect(int l, int t, int r, int b, int cw, int ch) override { m_inner.roundRect(l, t, r, b, cw, ch); }
    void polygon(const QVector<QPoint> &points) override { m_inner.polygon(points); }
    void moveTo(int x, int y) override { m_inner.moveTo(x, y); }
    void lineTo(int x, int y) override { m_inner.lineTo(x, y); }
    void textOut(int x, int y, const QString &text) override { m_inner.textOut(x, y, text); }
    void stretchImage(const QRect &dest, const QImage &image) override { m_inner.stretchImage(dest, image); }
    int textWidth(const QString &text) override { return m_inner.textWidth(text); }
    // The string is ignored: the height depends only on the font last set, so each line's height
    // is chosen by its font height alone.
    int textHeight(const QString &) override { return m_height(m_inner.font()); }
    TextMetrics textMetrics() override { return m_inner.textMetrics(); }

private:
    MetafileRecorder m_inner;
    QSize m_size;
    // Maps the current font to the height that textHeight reports.
    std::function<int(const LogFont &)> m_height;
};

// The document of the worked example: circle, w = 4, p = 0, no spacing, one upper line.
StampDocument workedExample()
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.DateStamp.LineWidth = NumberBox::of(4);
    doc.DateStamp.DateAdjst = 0;
    doc.DateStamp.Line01.chr = {QStringLiteral("部 署 名")};
    // The sizes are in points; 36 pt and 40 pt become font heights -48 and -53 (points times 4/3,
    // rounded), the two values the height map in face recognises.
    doc.DateStamp.Line01.siz = NumberBox::of(36);
    doc.DateStamp.Line02.siz = NumberBox::of(40);
    doc.DateStamp.Line03.siz = NumberBox::of(42);
    return doc;
}

// Draws the face at turn theta on a 256 by 256 MeasuredRecorder and returns what was recorded.
Metafile face(const StampDocument &doc, int theta)
{
    // Upper text 48 pixels high, the date 53, everything else 40.
    MeasuredRecorder target(QSize(256, 256), [](const LogFont &font) {
        // Any other font, the 42 pt lower line included, measures 40 here, unlike the 56 pixels of
        // the real font used in later tests.
        return font.height == -48 ? 48 : font.height == -53 ? 53 : 40;
    });
    drawDateStampFace(doc, target, theta);
    return target.finish();
}

TEST(DateStampFace, WorkedExampleBandLines)
{
    const StampDocument doc = workedExample();
    using Segment = std::pair<QPoint, QPoint>;
    // With theta 10 both lines are turned 10 degrees about the centre (128, 128), the left ends
    // going down and the right ends up: (9, 97) becomes (5, 118).
    const struct { int theta; Segment upper, lower; } cases[] = {
        {0, {{9, 97}, {248, 97}}, {{9, 158}, {248, 158}}},
        {10, {{5, 118}, {241, 77}}, {{16, 178}, {252, 137}}},
    };
    for (const auto &c : cases) {
        const Metafile drawn = face(doc, c.theta);
        const auto segments = segmentsOf(drawn);
        // Only the two band lines are drawn as move and line segments; frames are ellipse or
        // rounded rectangle records.
        ASSERT_EQ(segments.size(), 2u);
        EXPECT_EQ(segments[0], c.upper) << c.theta;
        EXPECT_EQ(segments[1], c.lower) << c.theta;
        const auto ellipses = recordsOf<record::Ellipse>(drawn);
        ASSERT_EQ(ellipses.size(), 1u);
        // With w = 4 the frame box runs from w div 2 = 2 to 257 - 2 - 0 = 255, the edge-to-edge
        // rule BitmapCanvas is checked against.
        EXPECT_EQ(ellipses[0].box, QRect(QPoint(2, 2), QPoint(255, 255)));
        // The upper line's top is 85 - 48 + 6, the date's (256 - 53) div 2.
        const auto texts = recordsOf<record::Text>(drawn);
        // Only at theta 0 are the text tops unturned, so only then are they checked.
        if (c.theta == 0) {
            EXPECT_EQ(texts.front().at.y(), 43);
            EXPECT_EQ(texts.at(5).at.y(), 101);   // "部 署 名" is five characters
        }
    }
}

TEST(DateStampFace, FrameBoxesByWidthShapeAndDoubleFrame)
{
    // Boxes follow w: w = 5 gives 2 to 257 - 2 - 1 = 254. A double frame adds an inner box 2w
    // further in on every side, 12 to 244 for w = 5 and 10 to 247 for w = 4. w = 0 draws no frame
    // at all.
    const struct { int w; StampShape shape; bool doubled; std::vector<QRect> boxes; } cases[] = {
        {5, StampShape::Circle, false, {QRect(QPoint(2, 2), QPoint(254, 254))}},
        {5, StampShape::Circle, true, {QRect(QPoint(2, 2), QPoint(254, 254)), QRect(QPoint(12, 12), QPoint(244, 244))}},
        {4, StampShape::Rectangle, true, {QRect(QPoint(2, 2), QPoint(255, 255)), QRect(QPoint(10, 10), QPoint(247, 247))}},
        {0, StampShape::Circle, true, {}},
    };
    for (const auto &c : cases) {
        StampDocument doc = workedExample();
        doc.DateStamp.LineWidth = NumberBox::of(c.w);
        doc.DateStamp.shape = c.shape;
        // Every rounded rectangle's corner is RectRound in both directions, checked as 30 by 30
        // below.
        doc.DateStamp.RectRound = NumberBox::of(30);
        doc.General.Hiduke2jusen = c.doubled;
        const Metafile drawn = face(doc, 0);
        std::vector<QRect> boxes;
        // Boxes are taken in the order recorded, which puts the outer box before the inner one.
        for (const auto &e : recordsOf<record::Ellipse>(drawn))
            boxes.push_back(e.box);
        for (const auto &r : recordsOf<record::RoundRect>(drawn)) {
            boxes.push_back(r.box);
            EXPECT_EQ(r.corner, QSize(30, 30));
        }
        EXPECT_EQ(boxes, c.boxes) << c.w;
        // Width 0 draws no band lines either, but the texts all the same.
        EXPECT_EQ(segmentsOf(drawn).empty(), c.w == 0);
        EXPECT_FALSE(recordsOf<record::Text>(drawn).empty());
    }
}

TEST(DateStampFace, RectangleBandLinesSpanTheWidth)
{
    // A single-frame rectangle's lines run the full width, 0 to 256; with a double frame they end
    // at 12 and 244.
    const struct { bool doubled; int x1, x2; } cases[] = {{false, 0, 256}, {true, 12, 244}};
    for (const auto &c : cases) {
        StampDocument doc = workedExample();
        doc.DateStamp.shape = StampShape::Rectangle;
        doc.General.Hiduke2jusen = c.doubled;
        const auto segments = segmentsOf(face(doc, 0));
        ASSERT_EQ(segments.size(), 2u);
        // Turning by 0 moves points left of the centre one pixel right.
        EXPECT_EQ(segments[0].first.x(), c.x1 + 1);
        EXPECT_EQ(segments[0].second.x(), c.x2);
    }
}

// The tops of the drawn lines of a font height, in order (θ = 0; above the centre the
// tops are unchanged by the turn).
std::vector<int> topsOf(const Metafile &drawn, int fontHeight)
{
    std::vector<int> tops;
    int current = 0;
    // Text records carry no font, so the height of the last Font record is tracked and each text
    // is credited to it.
    for (const MetafileRecord &r : drawn.records()) {
        if (const auto *f = std::get_if<record::Font>(&r))
            current = f->font.height;
        // Characters of one line share a top and come one after another, so a repeat of the last
        // top is dropped; an equal top that recurs after a different one is kept.
        if (const auto *t = std::get_if<record::Text>(&r); t && current == fontHeight &&
                                                           (tops.empty() || tops.back() != t->at.y()))
            tops.push_back(t->at.y());
    }
    return tops;
}

TEST(DateStampFace, UpperBlockCountsEveryLineButDrawsFive)
{
    StampDocument doc = workedExample();
    doc.DateStamp.Line01.chr = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                QStringLiteral("四"), QStringLiteral("五"), QStringLiteral("六")};
    // The tops then step by 48 + 2 = 50 from line to line.
    doc.DateStamp.common.Gyoukan = 2;
    // The block counts the five drawn lines and the gaps after all but the last of the six:
    // A = 5 * 48 + 5 * 2 = 250, T = 85 - 250 + 6.
    EXPECT_EQ(topsOf(face(doc, 0), -48), (std::vector<int>{-159, -109, -59, -9, 41}));
}

TEST(DateStampFace, DoubleFrameMovesUpperBlockDownAndLowerTextUp)
{
    // Lower text 42 pt (56 px), small text 32 pt (43 px) with the real fonts.
    const struct { bool doubled; int upper, lower; } cases[] = {{false, 43, 164}, {true, 47, 160}};
    for (const auto &c : cases) {
        StampDocument doc = workedExample();
        doc.General.Hiduke2jusen = c.doubled;
        MetafileRecorder target(QSize(256, 256));
        drawDateStampFace(doc, target, 0);
        const Metafile drawn = target.finish();
        EXPECT_EQ(topsOf(drawn, -48).front(), c.upper);
        // K = 0 + 170 - 6 (- w); below the centre the turn lifts it by one pixel.
        EXPECT_EQ(topsOf(drawn, -56).front(), c.lower - 1);
    }
}

TEST(DateStampFace, SmallTextBesideTheName)
{
    // hL = 56, hS = 43: (hL - hS) div 3 = 4.
    const struct { bool left; int smallTop; bool smallFirst; } cases[] = {{false, 164 + 9, false}, {true, 164 + 4, true}};
    for (const auto &c : cases) {
        StampDocument doc = workedExample();
        doc.General.KomojiLeft = c.left;
        MetafileRecorder target(QSize(256, 256));
        drawDateStampFace(doc, target, 0);
        const Metafile drawn = target.finish();
        EXPECT_EQ(topsOf(drawn, -43), std::vector<int>{c.smallTop - 1});
        const auto texts = recordsOf<record::Text>(drawn);
        // Gives the x of the first record with that text.
        const auto find = [&](const QString &s) {
            return std::find_if(texts.begin(), texts.end(), [&](const auto &t) { return t.text == s; })->at.x();
        };
        EXPECT_EQ(find(QStringLiteral("字")) < find(QStringLiteral("氏")), c.smallFirst);
    }
}

TEST(DateStampFace, MultiLineLowerBandReplacesNameAndSmallText)
{
    StampDocument doc = workedExample();
    // GedanMode draws the Line03mem lines in the lower band in place of the name and the small
    // text.
    doc.General.GedanMode = true;
    doc.DateStamp.Line03mem = {QStringLiteral("山"), QStringLiteral("川")};
    MetafileRecorder target(QSize(256, 256));
    drawDateStampFace(doc, target, 0);
    const auto texts = recordsOf<record::Text>(target.finish());
    QStringList drawn;
    for (const auto &t : texts)
        drawn.append(t.text);
    EXPECT_FALSE(drawn.contains(QStringLiteral("氏")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("字")));
    ASSERT_TRUE(drawn.contains(QStringLiteral("山")) && drawn.contains(QStringLiteral("川")));
    // The circle's block starts where the single line would: K = 164, lifted by the turn.
    EXPECT_EQ(texts.at(drawn.indexOf(QStringLiteral("山"))).at.y(), 163);
    // The second line starts one 56-pixel line height below the first, lifted by the same pixel.
    EXPECT_EQ(texts.at(drawn.indexOf(QStringLiteral("川"))).at.y(), 164 + 56 - 1);
}

// Members are built in order, so doc, clock and random exist before context is built on them; the
// tests change doc afterwards, and RenderDateStamp sees the change and writes back into it.
struct DateRender : ::testing::Test {
    StampDocument doc{QDate(2024, 1, 1)};
    // The fixed clock makes the printed date and time labels reproducible.
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderContext context{doc, clock, random};
};

TEST_F(DateRender, CornerRoundingThatIsNotAnIntegerStopsBeforeDrawing)
{
    // A first good render gives the preview and metafile that the failed render must leave
    // untouched.
    ASSERT_TRUE(RenderDateStamp(context));
    const QImage before = context.preview.bitmap;
    const size_t records = context.metafile.records().size();
    // The width box is changed as well: its accepted value becomes 9 even though the render then
    // stops.
    doc.DateStamp.RectRound.text = QStringLiteral("1a");
    doc.DateStamp.LineWidth.text = QStringLiteral("9");
    const Result<RenderResult> stopped = RenderDateStamp(context);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().message, QStringLiteral("'1a' は整数ではありません"));
    EXPECT_EQ(context.preview.bitmap, before);
    EXPECT_EQ(context.metafile.records().size(), records);
    EXPECT_EQ(doc.DateStamp.LineWidth.accepted, 9);
}

TEST_F(DateRender, SizeBoxesFallBackToTheirLastAcceptedValues)
{
    // A box that isn't a number gets its last accepted value back, text included, so "abc" becomes
    // "36". Full-width digits are rewritten as the half-width "20" in the text, while accepted
    // stays at 46.
    doc.DateStamp.Line01.siz.text = QStringLiteral("abc");
    doc.DateStamp.Line04.siz = {QStringLiteral("２０"), 46};
    ASSERT_TRUE(RenderDateStamp(context));
    EXPECT_EQ(doc.DateStamp.Line01.siz.text, QStringLiteral("36"));
    EXPECT_EQ(doc.DateStamp.Line01.siz.accepted, 36);
    EXPECT_EQ(doc.DateStamp.Line04.siz.text, QStringLiteral("20"));
    EXPECT_EQ(doc.DateStamp.Line04.siz.accepted, 46);
}

TEST_F(DateRender, TextsAreTrimmedAndWrittenBack)
{
    // Leading and trailing spaces, tabs and line breaks are cut and the trimmed text is stored
    // back in the document; a text of only a line break becomes empty.
    doc.DateStamp.Line02.setText(QStringLiteral("  '24.01.01\t"));
    doc.DateStamp.Line03.setText(QStringLiteral(" 氏名 "));
    doc.DateStamp.Line04.setText(QStringLiteral("\r\n"));
    ASSERT_TRUE(RenderDateStamp(context));
    EXPECT_EQ(doc.DateStamp.Line02.text(), QStringLiteral("'24.01.01"));
    EXPECT_EQ(doc.DateStamp.Line03.text(), QStringLiteral("氏名"));
    EXPECT_EQ(doc.DateStamp.Line04.text(), QString());
}

TEST_F(DateRender, BackgroundPictures)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("paper.png"));
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(good));
    const QString broken = dir.filePath(QStringLiteral("broken.bmp"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("BM not a picture");
    file.close();

    // Each case renders into the same context. A missing file is no error and leaves white paper,
    // and a picture in BMP mode shows through at the preview's corner. WMF mode keeps the preview
    // white, and a file that fails to load stops the render with an error.
    const struct { QString file; ClipMode mode; QRgb corner; bool fails; } cases[] = {
        {dir.filePath(QStringLiteral("missing.bmp")), ClipMode::BMP, qRgb(255, 255, 255), false},
        {good, ClipMode::BMP, qRgb(0, 0, 255), false},
        {good, ClipMode::WMF, qRgb(255, 255, 255), false},
        {broken, ClipMode::BMP, qRgb(255, 255, 255), true},
    };
    for (const auto &c : cases) {
        doc.DateStamp.common.BackGround = c.file;
        doc.General.clipMode = c.mode;
        EXPECT_EQ(!RenderDateStamp(context), c.fails) << c.file.toStdString();
        EXPECT_EQ(context.preview.bitmap.pixel(0, 0), c.corner) << c.file.toStdString();
        // The metafile gets neither fill nor background.
        EXPECT_TRUE(recordsOf<record::Image>(context.metafile).empty());
    }
}

TEST_F(DateRender, RectangleIsTurnedAsABitmapOnlyInBitmapMode)
{
    doc.DateStamp.shape = StampShape::Rectangle;
    doc.DateStamp.common.BmpAngle = 30;
    // In BMP mode the rectangle stamp is turned as a picture and placed in a 256 by 257 box; in
    // WMF mode it stays flat in 257 by 257.
    const struct { ClipMode mode; bool tilted; QRect place; } cases[] = {
        {ClipMode::BMP, true, {0, 0, 256, 257}},
        {ClipMode::WMF, false, {0, 0, 257, 257}},
    };
    for (const auto &c : cases) {
        doc.General.clipMode = c.mode;
        ASSERT_TRUE(RenderDateStamp(context));
        EXPECT_EQ(context.preview.tilted, c.tilted);
        EXPECT_EQ(context.preview.place, c.place);
        // The texts are never turned on a rectangle.
        for (const auto &f : recordsOf<record::Font>(context.metafile))
            EXPECT_EQ(f.font.escapement, 0);
    }
}

TEST_F(DateRender, CircleIsTurnedByItsTextsOnBothTargets)
{
    // Font escapement is in tenths of a degree, so an angle of 12 becomes 120.
    doc.DateStamp.common.BmpAngle = 12;
    ASSERT_TRUE(RenderDateStamp(context));
    // A circle is not turned as a picture; its texts carry the turn instead.
    EXPECT_FALSE(context.preview.tilted);
    // Only the fonts text is drawn in reach the metafile: all of them tilted.
    const auto fonts = recordsOf<record::Font>(context.metafile);
    ASSERT_FALSE(fonts.empty());
    for (const auto &f : fonts)
        EXPECT_EQ(f.font.escapement, 120);
}

TEST_F(DateRender, FadedInkOnlyInBitmapModeWithoutBackground)
{
    // Renders, then counts the pure white pixels of the 256 by 256 preview.
    const auto paperPixels = [&] {
        EXPECT_TRUE(RenderDateStamp(context));
        int count = 0;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                count += context.preview.bitmap.pixel(x, y) == qRgb(255, 255, 255);
        return count;
    };
    const int plain = paperPixels();
    doc.General.KasureSet = true;
    // Faded ink blanks out some ink pixels, so more paper shows in BMP mode; in WMF mode the
    // preview matches the plain render.
    EXPECT_GT(paperPixels(), plain);
    doc.General.clipMode = ClipMode::WMF;
    EXPECT_EQ(paperPixels(), plain);
    // The metafile keeps at most two pen records, so the fading adds no pens there.
    EXPECT_TRUE(recordsOf<record::Pen>(context.metafile).size() <= 2u);
}

TEST_F(DateRender, LabelsOnBothTargets)
{
    // The date label uses negative offsets and the default face, and the time label uses
    // non-negative offsets and a named face.
    doc.General.DateoutMode = true;
    doc.General.TimeoutMode = true;
    doc.DateStamp.common.Dateout = LabelSpec{-10, -5, 8, kBlack, QString()};
    doc.DateStamp.Timeout = LabelSpec{0, 3, 9, kBlack, QStringLiteral("ＭＳ ゴシック")};
    ASSERT_TRUE(RenderDateStamp(context));
    const auto texts = recordsOf<record::Text>(context.metafile);
    ASSERT_GE(texts.size(), 2u);
    const auto &number = texts.at(texts.size() - 2);
    const auto &time = texts.back();
    // The number is a day count with the time as its fraction: 9:30 is 9.5 / 24 = 0.39583 of a
    // day.
    EXPECT_EQ(number.text, QStringLiteral("45292.39583"));
    EXPECT_EQ(time.text, QStringLiteral("am09:30:00"));
    // Each label's width is the sum of the per-character advances recorded with its text.
    const int numberWidth = std::accumulate(number.dx.cbegin(), number.dx.cend(), 0);
    const int timeWidth = std::accumulate(time.dx.cbegin(), time.dx.cend(), 0);
    // Bottom-right on the metafile's nominal 255 by 255; 8 pt gives an 11-pixel cell.
    EXPECT_EQ(number.at, QPoint(255 - 10 - numberWidth, 255 - 5 - 11));
    EXPECT_EQ(time.at, QPoint(255 - timeWidth, 3));
}

} // namespace
} // namespace orvane
