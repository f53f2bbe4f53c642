/*
 * Checks the stamp document's state in three stages: what the constructor leaves, what
 * ResetToDefaults writes over it, and what later edits through NumberBox, MarkDirty and the
 * output-size accessors do. The constructor's last-accepted values and the reset's texts are
 * separate things, and the tests below compare each against fixed numbers. DirtyFlag and the
 * status text change together through statusTextForFile and MarkDirty. The output size read back
 * depends on the current clip mode.
 */
#include "document/ResetToDefaults.h"
#include "document/StampDocument.h"

#include <QDate>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// The reset date. The first test sees it on the date line as '99.04.04, so the date text comes
// from this argument, not from the constructor's 2024 date.
const QDate kToday(1999, 4, 4);

// Resets after construction, then checks each stamp's lines, sizes, fonts and options. It also
// checks the output size per kind, which is 256 for every StampKind in the default BMP mode.
TEST(StampDocument, FreshDocumentHoldsTheResetDefaults)
{
    StampDocument doc{QDate(2024, 1, 1)};
    ResetToDefaults(doc, kToday);
    const auto &d = doc.DateStamp;
    EXPECT_EQ(d.Line01.chr, QStringList{QStringLiteral("部 署 名")});
    EXPECT_EQ(d.Line01.siz.text, QStringLiteral("36"));
    EXPECT_EQ(d.Line01.fnt, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_TRUE(d.Line01.stl.bold);
    EXPECT_EQ(d.Line02.siz.text, QStringLiteral("40"));
    // kToday 1999-04-04 is shown as a two-digit year, month and day joined by dots: '99.04.04.
    EXPECT_EQ(d.Line02.text(), QStringLiteral("'99.04.04"));
    EXPECT_EQ(d.Line03.text(), QStringLiteral("氏名"));
    EXPECT_EQ(d.Line03.siz.text, QStringLiteral("42"));
    EXPECT_EQ(d.Line04.text(), QStringLiteral("字"));
    EXPECT_EQ(d.Line04.siz.text, QStringLiteral("32"));
    EXPECT_EQ(d.DateAdjst, 10);
    EXPECT_EQ(d.LineWidth.text, QStringLiteral("4"));
    EXPECT_EQ(d.Timeout.S, 9);
    EXPECT_EQ(d.common.Dateout.S, 8);
    EXPECT_EQ(d.common.Dateout.N, QStringLiteral("ＭＳ ゴシック"));

    EXPECT_EQ(doc.NameStamp.Line01.chr, QStringList{QStringLiteral("印鑑")});
    EXPECT_EQ(doc.NameStamp.Line01.siz.text, QStringLiteral("84"));
    EXPECT_EQ(doc.NameStamp.CharRatio, 4);
    EXPECT_EQ(doc.NameStamp.ElipRatio, 100);
    EXPECT_EQ(doc.NameStamp.StampType, WritingDirection::Vertical);

    EXPECT_EQ(doc.RectStamp.stampText.chr.size(), 3);
    EXPECT_EQ(doc.RectStamp.stampText.chr.at(0), QStringLiteral("(株)スタンプ製作所"));
    EXPECT_EQ(doc.RectStamp.RectRatio, 160);
    EXPECT_EQ(doc.RectStamp.Polygon.text, QStringLiteral("4"));
    EXPECT_EQ(doc.RectStamp.PolyStart.text, QStringLiteral("45"));
    EXPECT_EQ(doc.RectStamp.StampType, WritingDirection::Horizontal);

    EXPECT_EQ(doc.General.TimeoutForm, QStringLiteral("am/pmhh:mm:ss"));
    EXPECT_EQ(doc.General.clipMode, ClipMode::BMP);
    EXPECT_EQ(doc.activeKind, StampKind::DateStamp);
    // Casts each index below kStampKindCount to a StampKind, so this loop relies on the enum's
    // values running from 0 without gaps.
    for (int k = 0; k < kStampKindCount; ++k)
        EXPECT_EQ(doc.outputSize(static_cast<StampKind>(k)), 256);
}

// Without a reset, the last-accepted values differ from the reset texts. For example, Line02
// accepts 36 while reset shows 40, and Polygon accepts 0 while reset shows 4. A new document is
// unchanged and shows the new-file status text.
TEST(StampDocument, DesignedInitialLastAcceptedValues)
{
    const StampDocument doc{QDate(2024, 1, 1)};
    EXPECT_EQ(doc.DateStamp.Line01.siz.accepted, 36);
    EXPECT_EQ(doc.DateStamp.Line02.siz.accepted, 36);
    EXPECT_EQ(doc.DateStamp.Line03.siz.accepted, 46);
    EXPECT_EQ(doc.DateStamp.Line04.siz.accepted, 46);
    EXPECT_EQ(doc.DateStamp.LineWidth.accepted, 5);
    EXPECT_EQ(doc.NameStamp.Line01.siz.accepted, 84);
    EXPECT_EQ(doc.NameStamp.LineWidth.accepted, 8);
    EXPECT_EQ(doc.RectStamp.stampText.siz.accepted, 18);
    EXPECT_EQ(doc.RectStamp.LineWidth.accepted, 4);
    EXPECT_EQ(doc.RectStamp.RectRound.accepted, 20);
    EXPECT_EQ(doc.RectStamp.PolyDiameter.accepted, 256);
    EXPECT_EQ(doc.RectStamp.Polygon.accepted, 0);
    EXPECT_EQ(doc.OutputSizeBox.accepted, 256);
    EXPECT_FALSE(doc.DirtyFlag);
    EXPECT_EQ(doc.statusFileText, QStringLiteral("新規ﾌｧｲﾙ（未保存）"));
}

TEST(StampDocument, NumberBoxFallsBackToLastAcceptedValue)
{
    // Full-width digits parse: '３６' commits as 36 and the box text is rewritten in ASCII. The 5
    // passed alongside is not what commit returns here.
    NumberBox box{QStringLiteral("３６"), 5};
    EXPECT_EQ(box.commit(), 36);
    EXPECT_EQ(box.text, QStringLiteral("36"));
    // Unparsable text falls back to the last accepted 36, and the box text is put back to match
    // it.
    box.text = QStringLiteral("abc");
    EXPECT_EQ(box.commit(), 36);
    EXPECT_EQ(box.text, QStringLiteral("36"));
}

// Reset rewrites options, colours, the day offset and the active tab. It keeps the stored password
// form, HidukeDx/HidukeDy and Line01's last accepted size. PolyDiameter is replaced as a whole
// NumberBox, so its accepted value goes back to 256.
TEST(ResetToDefaults, ClearsOptionsButKeepsPasswordOffsetsAndLastAcceptedValues)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.General.clipMode = ClipMode::WMF;
    doc.General.Name2jusen = true;
    doc.General.KasureSet = true;
    doc.General.Red_Color = 0x000080;
    doc.General.StampPass = QStringLiteral("stored-form");
    doc.DateStamp.HidukeDx = 5;
    doc.DateStamp.HidukeDy = -3;
    doc.DateStamp.DayOffset = 12;
    doc.DateStamp.Line01.siz.accepted = 77;
    doc.RectStamp.PolyDiameter = NumberBox::of(300);
    doc.NameStamp.common.StampColr = 0x123456;
    doc.activeKind = StampKind::RectStamp;

    ResetToDefaults(doc, kToday);

    EXPECT_EQ(doc.General.clipMode, ClipMode::BMP);
    EXPECT_FALSE(doc.General.Name2jusen);
    EXPECT_FALSE(doc.General.KasureSet);
    EXPECT_EQ(doc.General.Red_Color, kRed);
    EXPECT_EQ(doc.General.StampPass, QStringLiteral("stored-form"));
    EXPECT_EQ(doc.DateStamp.HidukeDx, 5);
    EXPECT_EQ(doc.DateStamp.HidukeDy, -3);
    EXPECT_EQ(doc.DateStamp.DayOffset, 0);
    EXPECT_EQ(doc.DateStamp.Line01.siz.accepted, 77);
    EXPECT_EQ(doc.RectStamp.PolyDiameter.accepted, 256);
    EXPECT_EQ(doc.activeKind, StampKind::DateStamp);
    // Red ink on all three drawn stamps, frames and texts alike.
    EXPECT_EQ(doc.NameStamp.common.StampColr, kRed);
    EXPECT_EQ(doc.NameStamp.Line01.col, kRed);
    EXPECT_EQ(doc.DateStamp.Line04.col, kRed);
    EXPECT_EQ(doc.RectStamp.stampText.col, kRed);
    // The menu indications follow the clip mode after reset: BMP checks the bitmap item, unchecks
    // the metafile item and shows the bitmap-mode text.
    const ClipModeIndications ind = indicationsFor(doc.General.clipMode);
    EXPECT_TRUE(ind.bitmapChecked);
    EXPECT_FALSE(ind.metafileChecked);
    EXPECT_EQ(ind.modeText, QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞ"));
}

// statusTextForFile lower-cases the path. MarkDirty sets DirtyFlag and appends （変更）, and a second
// call finds the mark already there and adds nothing.
TEST(MarkDirty, AppendsTheChangeMarkOnlyOnce)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.statusFileText = statusTextForFile(QStringLiteral("/Home/Seal/A.INI"));
    EXPECT_EQ(doc.statusFileText, QStringLiteral("/home/seal/a.ini"));
    MarkDirty(doc);
    MarkDirty(doc);
    EXPECT_TRUE(doc.DirtyFlag);
    EXPECT_EQ(doc.statusFileText, QStringLiteral("/home/seal/a.ini（変更）"));

    // A file name that already holds 変更 receives no mark at all, so the mark's presence is judged
    // from the status text alone.
    doc.statusFileText = statusTextForFile(QStringLiteral("/seal/変更届.ini"));
    MarkDirty(doc);
    EXPECT_EQ(doc.statusFileText, QStringLiteral("/seal/変更届.ini"));
}

// In WMF mode, setOutputSize stores 400 apart from common.OutPutSiz, which stays 256. Switching
// back to BMP reads 256 again, so outputSize picks its source by clipMode.
TEST(StampDocument, OutputSizeFollowsTheMode)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.General.clipMode = ClipMode::WMF;
    doc.setOutputSize(StampKind::NameStamp, 400);
    EXPECT_EQ(doc.outputSize(StampKind::NameStamp), 400);
    EXPECT_EQ(doc.NameStamp.common.OutPutSiz, 256);
    doc.General.clipMode = ClipMode::BMP;
    EXPECT_EQ(doc.outputSize(StampKind::NameStamp), 256);
}

} // namespace
} // namespace orvane
