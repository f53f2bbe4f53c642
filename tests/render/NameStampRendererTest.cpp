// The name stamp drawn on both targets, checked on the metafile's records and the preview.
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"
#include "render/StampArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace orvane {
namespace {

// Keeps only the records of one variant alternative, in their recorded order.
template <class Record>
std::vector<Record> recordsOf(const Metafile &metafile)
{
    std::vector<Record> found;
    for (const MetafileRecord &r : metafile.records())
        if (const auto *record = std::get_if<Record>(&r))
            found.push_back(*record);
    return found;
}

class NameStampTest : public ::testing::Test {
protected:
    NameStampTest() { doc.activeKind = StampKind::NameStamp; }

    // Renders the name stamp and returns the preview metafile, which the pipeline owns; the
    // reference is replaced by the next render.
    const Metafile &render()
    {
        EXPECT_TRUE(pipeline.render(StampKind::NameStamp));
        return pipeline.previewMetafile();
    }

    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderPipeline pipeline{doc, clock, random};
};

// The expected placement for one ellipse ratio.
struct AreaCase {
    int ratio;
    QRect place;
    QRect ellipse;   // left, top, right, bottom of the frame box
};

// Names each parameterised case by its ratio in test output.
void PrintTo(const AreaCase &c, std::ostream *os)
{
    *os << "ratio" << c.ratio;
}

class NameStampAreaTest : public NameStampTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(NameStampAreaTest, RatioShapesThePictureTheMetafileAndTheFrame)
{
    // Ratio 100 gives a circle. 150 is wider than tall, and 50 is taller than wide, each centred
    // in the 256-pixel square.
    doc.NameStamp.ElipRatio = GetParam().ratio;
    const Metafile &metafile = render();
    EXPECT_EQ(pipeline.previewImage().place, GetParam().place);
    EXPECT_EQ(pipeline.previewImage().bitmap.size(), QSize(256, 256));
    // The metafile is one pixel smaller each way than the bitmap placement; ratio 150 gives 256 ×
    // 127 → 255 × 126.
    EXPECT_EQ(metafile.size(), GetParam().place.size() - QSize(1, 1));
    const auto ellipses = recordsOf<record::Ellipse>(metafile);
    ASSERT_EQ(ellipses.size(), 1u);
    // The frame ellipse keeps a 4-pixel margin inside the metafile.
    EXPECT_EQ(ellipses.front().box, GetParam().ellipse);
}

INSTANTIATE_TEST_SUITE_P(Ratios, NameStampAreaTest,
                         ::testing::Values(AreaCase{100, {0, 0, 256, 256}, QRect(QPoint(4, 4), QPoint(253, 253))},
                                           AreaCase{150, {0, 65, 256, 127}, QRect(QPoint(4, 4), QPoint(253, 124))},
                                           AreaCase{50, {65, 0, 127, 256}, QRect(QPoint(4, 4), QPoint(124, 253))}));

TEST_F(NameStampTest, DownWithoutTheVerticalFontWritesUprightColumnsRightToLeft)
{
    doc.NameStamp.Line01.chr = {u"山田"_qs, u"花子"_qs};
    // Ratio 0 leaves the width computed from the height.
    doc.NameStamp.CharRatio = 0;
    const Metafile &metafile = render();
    const auto fonts = recordsOf<record::Font>(metafile);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().font.width, 51);     // Q = 126
    EXPECT_EQ(fonts.back().font.escapement, 0);
    EXPECT_FALSE(fonts.back().font.faceName.startsWith(u'@'));
    const auto texts = recordsOf<record::Text>(metafile);
    // Two lines of two characters give one text record per character, since each is placed upright
    // on its own.
    ASSERT_EQ(texts.size(), 4u);
    // The second line is the left column, drawn first.
    EXPECT_EQ(texts[0].text, u"花"_qs);
    // Texts 0 and 2 are in different columns, and the earlier one is further left.
    EXPECT_LT(texts[0].at.x(), texts[2].at.x());
    EXPECT_EQ(texts[0].at.x(), texts[1].at.x());
    // Within a column the characters go downward.
    EXPECT_LT(texts[0].at.y(), texts[1].at.y());
}

TEST_F(NameStampTest, DownWithTheVerticalFontTurnsTheLinesWithTheAtFace)
{
    doc.General.TateItalic = true;
    const Metafile &metafile = render();
    const auto fonts = recordsOf<record::Font>(metafile);
    ASSERT_FALSE(fonts.empty());
    // With the vertical setting the face gets the '@' prefix and is turned clockwise a quarter, so
    // each line is one text record.
    EXPECT_EQ(fonts.back().font.faceName, u"@ＭＳ Ｐ明朝"_qs);
    EXPECT_EQ(fonts.back().font.escapement, -900);
    EXPECT_EQ(fonts.back().font.height, 84 + 2 * 25);   // ratio 4: t = 25
    const auto texts = recordsOf<record::Text>(metafile);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].at.x(), texts[1].at.x());
    EXPECT_LT(texts[0].at.y(), texts[1].at.y());
}

TEST_F(NameStampTest, AcrossWithRatioMinusTenFallsBackToTheDefaultHeight)
{
    doc.NameStamp.StampType = WritingDirection::Horizontal;
    // A ratio of -10 gives a font height of zero, which leaves the size to the face's default.
    doc.NameStamp.CharRatio = -10;
    const auto fonts = recordsOf<record::Font>(render());
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().font.height, 0);
}

TEST_F(NameStampTest, OnlyTenLinesOfTwentyCharactersAreDrawn)
{
    doc.NameStamp.StampType = WritingDirection::Horizontal;
    doc.NameStamp.Line01.siz = NumberBox::of(8);
    // Eleven lines of 25 characters at size 8; the drawing stops at 10 lines of 20, giving 200
    // records.
    doc.NameStamp.Line01.chr = QStringList(11, QString(25, u'印'));
    EXPECT_EQ(recordsOf<record::Text>(render()).size(), 200u);
}

// The frame settings for one case, with the counts of ellipse and round-rectangle records they
// must produce.
struct FrameCase {
    StampShape shape;
    int lineWidth;
    bool doubleFrame;
    size_t ellipses;
    size_t roundRects;
};

// Names each case by shape, line width and double frame.
void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << (c.shape == StampShape::Circle ? "circle" : "rectangle") << "_width" << c.lineWidth
        << (c.doubleFrame ? "_double" : "");
}

class NameStampFrameTest : public NameStampTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(NameStampFrameTest, FrameFollowsShapeWidthAndDoubleLine)
{
    const FrameCase &c = GetParam();
    doc.NameStamp.shape = c.shape;
    doc.NameStamp.LineWidth = NumberBox::of(c.lineWidth);
    // The corner value is passed to the round rectangle unchanged as its full corner size.
    doc.NameStamp.RectRound = NumberBox::of(30);
    doc.General.Name2jusen = c.doubleFrame;
    const Metafile &metafile = render();
    const auto ellipses = recordsOf<record::Ellipse>(metafile);
    const auto roundRects = recordsOf<record::RoundRect>(metafile);
    EXPECT_EQ(ellipses.size(), c.ellipses);
    EXPECT_EQ(roundRects.size(), c.roundRects);
    // The inner frame of a double circle sits 20 pixels in from the metafile edges.
    if (c.doubleFrame && c.ellipses == 2) {
        EXPECT_EQ(ellipses[1].box, QRect(QPoint(20, 20), QPoint(237, 237)));
    }
    for (const record::RoundRect &roundRect : roundRects)
        EXPECT_EQ(roundRect.corner, QSize(30, 30));
    // A line width of zero draws no frame even with the double frame set, so the order check
    // applies only when there is a frame.
    if (c.lineWidth > 0) {
        // The frame is drawn over the text: no text follows it.
        const auto &records = metafile.records();
        // Finds the first frame record; the text must all come before it.
        const auto frame = std::find_if(records.begin(), records.end(), [](const MetafileRecord &r) {
            return std::holds_alternative<record::Ellipse>(r) || std::holds_alternative<record::RoundRect>(r);
        });
        EXPECT_TRUE(std::none_of(frame, records.end(), [](const MetafileRecord &r) {
            return std::holds_alternative<record::Text>(r);
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, NameStampFrameTest,
                         ::testing::Values(FrameCase{StampShape::Circle, 8, false, 1, 0},
                                           FrameCase{StampShape::Circle, 8, true, 2, 0},
                                           FrameCase{StampShape::Rectangle, 8, true, 0, 2},
                                           FrameCase{StampShape::Circle, 0, true, 0, 0},
                                           FrameCase{StampShape::Rectangle, 0, false, 0, 0}));

TEST_F(NameStampTest, TrueCircleTurnsItsTextNotTheBitmap)
{
    // BmpAngle is in degrees; the font escapement is in tenths, so 10 becomes 100.
    doc.NameStamp.common.BmpAngle = 10;
    const auto fonts = recordsOf<record::Font>(render());
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().font.escapement, 100);
    EXPECT_FALSE(pipeline.previewImage().tilted);
    // A true circle turns its text, leaving the bitmap untilted and placed on the full square.
    EXPECT_EQ(pipeline.previewImage().place, QRect(0, 0, 256, 256));
}

TEST_F(NameStampTest, EllipseIsTurnedAsABitmapInCroppingFormInBitmapModeOnly)
{
    // Before the clip mode is switched to WMF, the ellipse's text stays level and the bitmap
    // itself is turned; the turned placement is 257 by 214.
    doc.NameStamp.ElipRatio = 150;
    doc.NameStamp.common.BmpAngle = 30;
    const auto fonts = recordsOf<record::Font>(render());
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.back().font.escapement, 0);
    EXPECT_TRUE(pipeline.previewImage().tilted);
    EXPECT_EQ(pipeline.previewImage().place, QRect(0, 21, 257, 214));

    // In WMF mode the ellipse is not turned and keeps the ratio-150 box.
    doc.General.clipMode = ClipMode::WMF;
    render();
    EXPECT_FALSE(pipeline.previewImage().tilted);
    EXPECT_EQ(pipeline.previewImage().place, QRect(0, 65, 256, 127));
}

TEST_F(NameStampTest, BoxesWithoutDigitsTakeTheirLastAcceptedValues)
{
    // Text without ASCII digits is rejected and the box takes back its earlier value: 84 for the
    // size and 8 for the line width.
    doc.NameStamp.Line01.siz.text = u"abc"_qs;
    doc.NameStamp.LineWidth.text = u"－"_qs;
    // Full-width digits are read as 12 and replace the stored value of 0.
    doc.NameStamp.RectRound = {u"１２"_qs, 0};
    render();
    EXPECT_EQ(doc.NameStamp.Line01.siz, NumberBox::of(84));
    EXPECT_EQ(doc.NameStamp.LineWidth, NumberBox::of(8));
    EXPECT_EQ(doc.NameStamp.RectRound, NumberBox::of(12));
}

TEST_F(NameStampTest, NothingIsDrawnWhileLoading)
{
    // While loading, nothing is drawn and the boxes' text is left as typed.
    doc.LoadingFlag = true;
    doc.NameStamp.Line01.siz.text = u"abc"_qs;
    EXPECT_TRUE(render().isEmpty());
    EXPECT_EQ(doc.NameStamp.Line01.siz.text, u"abc"_qs);
}

TEST_F(NameStampTest, AFontBeyondAnySizeStopsTheDrawingAndTheFrameSoFarStays)
{
    // A size no font can take stops the drawing with that message.
    doc.NameStamp.Line01.siz = NumberBox::of(99999);
    const Result<RenderResult> stopped = pipeline.render(StampKind::NameStamp);
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().message, u"GetObjectエラー"_qs);
    // The metafile keeps the size set before the failure, with no text records.
    EXPECT_EQ(pipeline.previewMetafile().size(), QSize(255, 255));
    EXPECT_TRUE(recordsOf<record::Text>(pipeline.previewMetafile()).empty());
    // Once the size is valid again, the next render draws both characters.
    doc.NameStamp.Line01.siz = NumberBox::of(84);
    EXPECT_EQ(recordsOf<record::Text>(render()).size(), 2u);
}

} // namespace
} // namespace orvane
