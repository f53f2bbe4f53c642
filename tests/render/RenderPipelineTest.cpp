/*
 * Drives RenderPipeline through a StampDocument and checks what a render leaves behind: the
 * control states in its result, the rewritten output size box, the preview bitmap with its place,
 * and the recorded metafile. Every test changes document fields first and then calls
 * RenderActiveStamp or ClearPreview, which read the document as it stands at the call. The fixture
 * builds the pipeline from the document, a clock made from one date and time, and a random source.
 * Repeated renders within a test therefore reuse one pipeline and one preview.
 */
#include "render/RenderPipeline.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/StampKinds.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct Pipeline : ::testing::Test {
    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderPipeline pipeline{doc, clock, random};
};

// Background buttons are on only in bitmap mode for the date, name and rect stamps; the clip
// stamp, and any listed kind in metafile mode, turns them off. Each case renders on the same
// pipeline, after the case before it.
TEST_F(Pipeline, BackgroundButtonsFollowModeAndKind)
{
    const struct { ClipMode mode; StampKind kind; bool enabled; } cases[] = {
        {ClipMode::BMP, StampKind::DateStamp, true},  {ClipMode::BMP, StampKind::NameStamp, true},
        {ClipMode::BMP, StampKind::RectStamp, true},  {ClipMode::BMP, StampKind::ClipStamp, false},
        {ClipMode::WMF, StampKind::DateStamp, false}, {ClipMode::WMF, StampKind::ClipStamp, false},
        {ClipMode::WMF, StampKind::RectStamp, false},
    };
    for (const auto &c : cases) {
        doc.General.clipMode = c.mode;
        doc.activeKind = c.kind;
        EXPECT_EQ(pipeline.RenderActiveStamp()->backgroundButtonsEnabled, c.enabled)
            << int(c.mode) << " " << int(c.kind);
    }
}

TEST_F(Pipeline, OutputSizeBoxShowsTheKindsSizeForTheMode)
{
    doc.NameStamp.common.OutPutSiz2 = 400;
    const struct { ClipMode mode; StampKind kind; int size; } cases[] = {
        {ClipMode::BMP, StampKind::NameStamp, 256}, {ClipMode::WMF, StampKind::NameStamp, 400},
        {ClipMode::WMF, StampKind::DateStamp, 256}, {ClipMode::WMF, StampKind::RectStamp, 256},
    };
    for (const auto &c : cases) {
        doc.General.clipMode = c.mode;
        doc.activeKind = c.kind;
        // The box is set to 1 before each render, so the value seen afterwards was written by the
        // render. Bitmap mode shows 256; metafile mode shows the kind's own output size: 400 for
        // the name stamp set here, 256 for the date and rect stamps.
        doc.OutputSizeBox = NumberBox::of(1);
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        EXPECT_EQ(doc.OutputSizeBox.accepted, c.size);
        EXPECT_EQ(doc.OutputSizeBox.text, QString::number(c.size));
    }
}

// The place is 257 x 257, one wider and higher than the 256 x 256 bitmap. Even the last pixel,
// (255, 255), takes the rect stamp's paper colour.
TEST_F(Pipeline, ClearPreviewFillsThePanelInTheActiveKindsPaper)
{
    doc.activeKind = StampKind::RectStamp;
    doc.RectStamp.common.PaperColr = 0x00FF00;
    pipeline.ClearPreview();
    const PreviewImage &preview = pipeline.previewImage();
    EXPECT_EQ(preview.place, QRect(0, 0, 257, 257));
    EXPECT_EQ(preview.bitmap.size(), QSize(256, 256));
    EXPECT_EQ(preview.bitmap.pixel(255, 255), qRgb(0, 255, 0));
}

// A render draws over the preview's own memory, but never over a picture someone else
// still holds (the window's pixmap shares the one it shows).
TEST_F(Pipeline, RedrawsInPlaceButNeverOverAPictureHeldElsewhere)
{
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    // The second render must reuse the same pixel memory as the first.
    const uchar *memory = pipeline.previewImage().bitmap.constBits();
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_EQ(pipeline.previewImage().bitmap.constBits(), memory);

    // shown shares the preview's pixels as a held pixmap would, and before is a deep copy. After
    // the date stamp's paper is changed, the preview cleared and a new render made, shown must
    // still equal before while the preview itself has changed.
    const QImage shown = pipeline.previewImage().bitmap;
    const QImage before = shown.copy();
    doc.DateStamp.common.PaperColr = 0x00FF00;
    pipeline.ClearPreview();
    EXPECT_EQ(pipeline.previewImage().bitmap.pixel(0, 0), qRgb(0, 255, 0));
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_EQ(shown, before);
    EXPECT_NE(pipeline.previewImage().bitmap, before);
}

// The default area fills the 256 x 256 bitmap, and the metafile is sized one less each way, 255 x
// 255.
TEST_F(Pipeline, DrawnRenderSizesTheMetafileOneLessThanTheBitmap)
{
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_EQ(pipeline.previewMetafile().size(), QSize(255, 255));
    EXPECT_FALSE(pipeline.previewMetafile().isEmpty());
}

// Every kind of the table draws through render(kind): a kind with a renderer puts ink on
// the preview and records its drawing, one without leaves a cleared preview.
TEST_F(Pipeline, EveryKindRenders)
{
    // Each row is made active and rendered. Ink counts the non-white pixels inside the place,
    // clipped to the bitmap because a place can reach 257, and more than 1000 counts as drawn.
    // Each command name must map back to its row's kind.
    for (const StampKindRow &row : stampKinds()) {
        doc.activeKind = row.kind;
        ASSERT_TRUE(pipeline.RenderActiveStamp()) << row.section;
        const QImage &bitmap = pipeline.previewImage().bitmap;
        const QRect place = pipeline.previewImage().place;
        int ink = 0;
        for (int y = 0; y < place.height() && y < bitmap.height(); ++y)
            for (int x = 0; x < place.width() && x < bitmap.width(); ++x)
                ink += bitmap.pixel(x, y) != qRgb(255, 255, 255);
        // The clip stamp without a settings file has no picture to show.
        EXPECT_EQ(ink > 1000, row.drawn) << row.section << " " << ink;
        if (row.drawn) {
            EXPECT_FALSE(pipeline.previewMetafile().isEmpty()) << row.section;
        }
        EXPECT_EQ(stampKindNamed(QString::fromLatin1(row.commandName)), row.kind) << row.commandName;
    }
    // The table has one row per kind, and an unknown command name maps to no kind.
    EXPECT_EQ(stampKinds().size(), static_cast<size_t>(kStampKindCount));
    EXPECT_EQ(stampKindNamed(u"seal"), std::nullopt);
}

// With the loading flag set, the render still rewrites the output size box, here to 300 from the
// date stamp's output size in metafile mode, but it leaves the preview white and the metafile
// empty.
TEST_F(Pipeline, LoadingFlagClearsThePreviewButDrawsNothing)
{
    doc.LoadingFlag = true;
    doc.General.clipMode = ClipMode::WMF;
    doc.DateStamp.common.OutPutSiz2 = 300;
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_EQ(doc.OutputSizeBox.accepted, 300);
    const QImage &bitmap = pipeline.previewImage().bitmap;
    EXPECT_EQ(bitmap.pixel(128, 2), qRgb(255, 255, 255));
    EXPECT_TRUE(pipeline.previewMetafile().isEmpty());
}

// Rendering the clip stamp resets its paper colour to white and clears the preview to white.
TEST_F(Pipeline, ClipStampOnlyClearsToWhite)
{
    doc.ClipStamp.common.PaperColr = 0x123456;
    doc.activeKind = StampKind::ClipStamp;
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_EQ(doc.ClipStamp.common.PaperColr, kWhite);
    EXPECT_EQ(pipeline.previewImage().bitmap.pixel(0, 0), qRgb(255, 255, 255));
}

} // namespace
} // namespace orvane
