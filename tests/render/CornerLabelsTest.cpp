/*
 * Tests the pieces drawn around a stamp. stampNumberText turns a moment into a day-count number,
 * and formatTimePattern expands date and time patterns. DrawStampNumber places that number in the
 * bottom-right corner of the bitmap recorder and of the metafile recorder. Through RenderPipeline,
 * the number is also placed in the corner of the visible picture. FadedInk draws strokes whose
 * layout replays from the random seed.
 */
#include "render/CornerLabels.h"
#include "render/FadedInk.h"
#include "render/MetafileRecorder.h"
#include "render/RenderPipeline.h"
#include "render/TimePattern.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "RecordedCalls.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(StampNumber, DateSerialInGeneralFormCutToElevenCharacters)
{
    // Days are counted from 1899-12-30, with the time as a fraction of a day. 9:30 is 9.5/24 =
    // 0.3958333..., so 45292.3958333... keeps its first eleven characters, "45292.39583". Midnight
    // shows no fraction, and 12:00 gives ".5".
    const struct { QDateTime at; QString text; } cases[] = {
        {{QDate(2024, 1, 1), QTime(9, 30)}, QStringLiteral("45292.39583")},
        {{QDate(2024, 1, 1), QTime(0, 0)}, QStringLiteral("45292")},
        {{QDate(2024, 1, 1), QTime(12, 0)}, QStringLiteral("45292.5")},
        {{QDate(1899, 12, 30), QTime(0, 0)}, QStringLiteral("0")},
        {{QDate(1999, 4, 4), QTime(18, 0)}, QStringLiteral("36254.75")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stampNumberText(c.at), c.text);
}

TEST(TimePattern, FormatsLikeThePlatformsDateTimePatterns)
{
    const QDate day(2024, 3, 7);
    // Hours stay 24-hour when am/pm comes before them ("pm15") and become 12-hour when it follows
    // ("03 pm", with 0:05 shown as "12:05"). "nn" and "mm" after hours are minutes, but "mm" among
    // date parts is the month. Quoted text is copied as it stands.
    const struct { QString pattern; QTime at; QString text; } cases[] = {
        {QStringLiteral("am/pmhh:mm:ss"), {15, 7, 9}, QStringLiteral("pm15:07:09")},
        {QStringLiteral("am/pmhh:mm:ss"), {9, 5, 3}, QStringLiteral("am09:05:03")},
        {QStringLiteral("hh:nn am/pm"), {15, 7, 9}, QStringLiteral("03:07 pm")},
        {QStringLiteral("hh:mm:ss AM/PM"), {0, 5, 0}, QStringLiteral("12:05:00 AM")},
        {QStringLiteral("h:n a/p"), {21, 4, 0}, QStringLiteral("9:4 p")},
        {QStringLiteral("yyyy/mm/dd hh:mm"), {9, 30, 0}, QStringLiteral("2024/03/07 09:30")},
        {QStringLiteral("yy.mm.dd"), {9, 30, 0}, QStringLiteral("24.03.07")},
        {QStringLiteral("'hh' hh\"時\""), {9, 30, 0}, QStringLiteral("hh 09時")},
        {QStringLiteral("受付 hh:mm"), {23, 59, 0}, QStringLiteral("受付 23:59")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatTimePattern(QDateTime(day, c.at), c.pattern), c.text) << c.pattern.toStdString();
}

TEST(CornerLabels, NumberSitsInTheBottomRightCornerOfEachTarget)
{
    const struct { int x, y; } offsets[] = {{0, 0}, {-10, -5}};
    for (const auto &o : offsets) {
        MetafileRecorder bitmap(QSize(256, 256)), metafile(QSize(255, 255));
        // The label is offset by (x, y) from the corner, with size 8 in black.
        const LabelSpec label{o.x, o.y, 8, kBlack, QString()};
        DrawStampNumber(bitmap, metafile, label, QDateTime(QDate(2024, 1, 1), QTime(9, 30)), QSize(256, 256));
        for (auto *target : {&bitmap, &metafile}) {
            const int width = target->textWidth(QStringLiteral("45292.39583"));
            const int edge = target->size().width();
            const Metafile drawn = target->finish();
            const auto texts = recordsOf<record::Text>(drawn);
            ASSERT_EQ(texts.size(), 1u);
            // The text starts at the edge plus the offset minus its width, and 11 above the edge
            // plus the offset. With offset (-10,-5) on the 256-pixel bitmap, that is x = 246 -
            // width and y = 240. The targets are square, so the width serves as both edges.
            EXPECT_EQ(texts[0].at, QPoint(edge + o.x - width, edge + o.y - 11));
            const auto fonts = recordsOf<record::Font>(drawn);
            ASSERT_EQ(fonts.size(), 1u);
            EXPECT_EQ(fonts[0].font.faceName, QStringLiteral("ＭＳ ゴシック"));
            // An escapement of 0 keeps the number unrotated.
            EXPECT_EQ(fonts[0].font.escapement, 0);
        }
    }
}

// A name stamp that is not round and a rect stamp show only the stamp area of their
// full-panel bitmap: the number is drawn in that picture's corner, where the transfer
// shows it, as on the metafile.
TEST(CornerLabels, NumberSitsInTheCornerOfTheVisiblePicture)
{
    const struct { StampKind kind; int nameRatio; } cases[] = {
        {StampKind::RectStamp, 100}, {StampKind::NameStamp, 150}, {StampKind::NameStamp, 50}};
    for (const auto &c : cases) {
        StampDocument doc{QDate(2024, 1, 1)};
        doc.activeKind = c.kind;
        doc.NameStamp.ElipRatio = c.nameRatio;
        FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
        UniformRandom random;
        RenderPipeline pipeline{doc, clock, random};
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        const QImage plain = pipeline.previewImage().bitmap;
        doc.General.DateoutMode = true;
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        const QImage numbered = pipeline.previewImage().bitmap;
        const QSize visible = pipeline.previewImage().place.size();
        // The visible area must be smaller than the panel, or its corner would match the panel's
        // and prove nothing.
        ASSERT_LT(visible.width() * visible.height(), 256 * 200);

        // The box around every pixel the number changed. It must end within 3 pixels of the
        // visible right edge and within 6 of the bottom.
        QRect changed;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (plain.pixel(x, y) != numbered.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_LE(changed.right(), visible.width() - 1) << c.nameRatio;
        EXPECT_LE(changed.bottom(), visible.height() - 1) << c.nameRatio;
        EXPECT_GE(changed.right(), visible.width() - 3) << c.nameRatio;
        EXPECT_GE(changed.bottom(), visible.height() - 6) << c.nameRatio;
    }
}

TEST(FadedInk, DrawsFourHundredAndOneStrokesInTheRandomOrder)
{
    MetafileRecorder bitmap(QSize(256, 200));
    UniformRandom random(99);
    // Seed 99 is used, so the same sequence can be drawn again below to predict every stroke.
    FadedInk(bitmap, kWhite, random);
    const Metafile drawn = bitmap.finish();
    const auto pens = recordsOf<record::Pen>(drawn);
    const auto segments = segmentsOf(drawn);
    ASSERT_EQ(pens.size(), 401u);
    ASSERT_EQ(segments.size(), 401u);
    UniformRandom replay(99);
    for (size_t i = 0; i < segments.size(); ++i) {
        // The values are drawn per stroke in this order: x, y, width, then dy before dx. Each
        // stroke runs from (x,y) to (x+dx, y+dy) with its own pen.
        const int x = replay.below(256), y = replay.below(200), width = replay.below(4) + 1;
        const int dy = replay.below(5), dx = replay.below(5);
        EXPECT_EQ(segments[i].first, QPoint(x, y));
        EXPECT_EQ(segments[i].second, QPoint(x + dx, y + dy));
        EXPECT_EQ(pens[i].width, width);
        EXPECT_EQ(pens[i].colour, kWhite);
    }
}

} // namespace
} // namespace orvane
