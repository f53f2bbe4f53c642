/*
 * Drives the editing commands against a ScriptedUserInteraction that supplies queued answers
 * (fonts, yes/no, colours) and records each message, its kind and whether a beep came before it.
 * Each test checks both what the command changed in the document and exactly what the user was
 * shown, so the message texts are part of what is tested. Colours are expected with red in the low
 * byte: QColor(0x80, 0, 0) is stored as 0x000080.
 */
#include "document/EditingCommands.h"
#include "platform/PreferenceStore.h"
#include "support/ScriptedUserInteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(FontCommand, WesternFontIsRefusedAndNothingChanges)
{
    StampDocument doc{QDate(2024, 1, 1)};
    // The command must refuse before it writes anything to the line, so a copy taken now must
    // still compare equal afterwards.
    TextLineSpec before = doc.NameStamp.Line01;
    test::ScriptedUserInteraction ui;
    FontChoice western;
    western.face = QStringLiteral("DejaVu Sans");
    western.pointSize = 40;
    // The command refuses a face flagged as lacking Japanese and Chinese support, whatever its
    // size.
    western.supportsJapaneseOrChinese = false;
    ui.answerFont(western);
    EXPECT_FALSE(RunFontCommand(doc.NameStamp.Line01, ui));
    EXPECT_EQ(doc.NameStamp.Line01, before);
    // Exactly one information text is shown, and it is the last recorded call, which came after a
    // beep.
    ASSERT_EQ(ui.texts(QStringLiteral("information")).size(), 1);
    EXPECT_EQ(ui.texts(QStringLiteral("information"))[0],
              QStringLiteral("欧文または記号フォントは使用できません。\r\n日本語用のフォントを指定して下さい。"));
    EXPECT_TRUE(ui.calls().back().afterBeep);
}

TEST(FontCommand, PresetFromItemAndChosenFontTakesFaceStyleColourAndSize)
{
    TextLineSpec item;
    item.fnt = QStringLiteral("ＭＳ Ｐ明朝");
    item.stl.bold = true;
    // The box's text is not a number, so the dialog is preset from the stored value 84, as the
    // check below shows.
    item.siz = NumberBox{QStringLiteral("abc"), 84};
    test::ScriptedUserInteraction ui;
    FontChoice chosen;
    chosen.face = QStringLiteral("ＭＳ ゴシック");
    chosen.italic = true;
    chosen.colour = QColor(0x80, 0, 0);
    chosen.pointSize = 60;
    ui.answerFont(chosen);
    ASSERT_TRUE(RunFontCommand(item, ui));
    // The first recorded call holds the preset that the font dialog was opened with.
    const FontChoice preset = ui.calls()[0].fontPreset;
    EXPECT_EQ(preset.face, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_TRUE(preset.bold);
    EXPECT_EQ(preset.pointSize, 84);   // the box holds no number: its last accepted value
    EXPECT_EQ(item.fnt, QStringLiteral("ＭＳ ゴシック"));
    // Only the chosen italic remains: the item's bold is replaced by the chosen style, not merged
    // with it.
    EXPECT_EQ(item.stl, (FontStyle{.italic = true}));
    EXPECT_EQ(item.col, 0x000080u);
    // The size goes back into the box as text, so the chosen point size 60 becomes "60".
    EXPECT_EQ(item.siz.text, QStringLiteral("60"));
}

TEST(BackgroundColourCommand, MetafileModeQuestionAnsweredNoChangesNothing)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.General.clipMode = ClipMode::WMF;
    test::ScriptedUserInteraction ui;
    // In metafile mode a single No to the first question ends the command: no colour is asked for,
    // PaperColr stays white and the document is not marked dirty.
    ui.answerYesNo(false);
    EXPECT_FALSE(RunBackgroundColourCommand(doc, StampKind::DateStamp, ui));
    EXPECT_EQ(doc.DateStamp.common.PaperColr, kWhite);
    EXPECT_FALSE(doc.DirtyFlag);
}

TEST(BackgroundColourCommand, BothQuestionsThenTheColourBecomesPaperAndBoxColour)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.General.clipMode = ClipMode::WMF;
    doc.RectStamp.common.BackGround = QStringLiteral("/tmp/washi.bmp");
    test::ScriptedUserInteraction ui;
    // In metafile mode with a background file set, two questions come before the colour dialog,
    // and both must be answered Yes.
    ui.answerYesNo(true);
    ui.answerYesNo(true);
    ui.answerColour(QColor(0xFF, 0xFF, 0xE0));
    ASSERT_TRUE(RunBackgroundColourCommand(doc, StampKind::RectStamp, ui));
    // 0xFF, 0xFF, 0xE0 is stored with red in the low byte as 0xE0FFFF, in both PaperColr and
    // BackColor.
    EXPECT_EQ(doc.RectStamp.common.PaperColr, 0xE0FFFFu);
    EXPECT_EQ(doc.RectStamp.common.BackColor, 0xE0FFFFu);
    EXPECT_EQ(ui.texts(QStringLiteral("askYesNo")).size(), 2);
}

TEST(WritingDirection, MirrorsTheRatioAndBack)
{
    WritingDirection dir = WritingDirection::Vertical;
    int ratio = 120;
    // From vertical to horizontal the ratio 120 becomes 80. Asking again for the direction already
    // set returns false and leaves the ratio alone, and switching back restores 120.
    EXPECT_TRUE(SwitchWritingDirection(dir, ratio, WritingDirection::Horizontal));
    EXPECT_EQ(ratio, 80);
    EXPECT_FALSE(SwitchWritingDirection(dir, ratio, WritingDirection::Horizontal));
    EXPECT_EQ(ratio, 80);
    EXPECT_TRUE(SwitchWritingDirection(dir, ratio, WritingDirection::Vertical));
    EXPECT_EQ(ratio, 120);
}

TEST(FadedInk, MetafileModeTellsButStillTurnsOn)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.General.clipMode = ClipMode::WMF;
    test::ScriptedUserInteraction ui;
    // In metafile mode the first toggle shows one note yet still sets KasureSet; the second toggle
    // clears it and shows nothing.
    ToggleFadedInk(doc, ui);
    EXPECT_TRUE(doc.General.KasureSet);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("この機能はビットマップモードの\r\nときのみ有効です。")});
    ui.clear();
    ToggleFadedInk(doc, ui);
    EXPECT_FALSE(doc.General.KasureSet);
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST(OutputFormat, ToggleShowsTwoMessagesToMetafileAndOneToBitmap)
{
    QTemporaryDir dir;
    QtPreferenceStore prefs(dir.filePath(QStringLiteral("p.ini")));
    StampDocument doc{QDate(2024, 1, 1)};
    test::ScriptedUserInteraction ui;
    // With hints on, the toggle flips BMP to WMF, stores the mode in the preferences and marks the
    // document dirty. The second message warns that the chosen background colour is not used in
    // metafile mode.
    ToggleOutputFormat(doc, true, ui, prefs);
    EXPECT_EQ(doc.General.clipMode, ClipMode::WMF);
    EXPECT_EQ(prefs.stored(Preference::ClipMode), QStringLiteral("WMF"));
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("転送ﾓｰﾄﾞをﾒﾀﾌｧｲﾙ形式にしました。"),
                                       QStringLiteral("ﾒﾀﾌｧｲﾙ形式の場合、背景が透明になり\r\n設定した背景色は無効になります。")}));
    EXPECT_TRUE(doc.DirtyFlag);
    ui.clear();
    ToggleOutputFormat(doc, true, ui, prefs);
    EXPECT_EQ(doc.General.clipMode, ClipMode::BMP);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("転送ﾓｰﾄﾞをﾋﾞｯﾄﾏｯﾌﾟ形式にしました。")});
    EXPECT_EQ(prefs.stored(Preference::ClipMode), QStringLiteral("BMP"));

    // Without hints: the metafile command only beeps, and so does the bitmap command.
    ui.clear();
    // With hints off, each setter only beeps once and shows no text.
    SetOutputFormat(doc, ClipMode::WMF, false, ui, prefs);
    SetOutputFormat(doc, ClipMode::BMP, false, ui, prefs);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(ui.beeps(), 2);
}

TEST(SpinStep, ClampsToTheRange)
{
    // A step past an end returns that end: 30 plus 1 in -20..30 stays 30, and -20 minus 1 stays
    // -20. Inside the range the step applies, so 256 plus 1 in 0..500 is 257.
    EXPECT_EQ(SpinStep(30, 1, -20, 30), 30);
    EXPECT_EQ(SpinStep(-20, -1, -20, 30), -20);
    EXPECT_EQ(SpinStep(256, 1, 0, 500), 257);
}

} // namespace
} // namespace orvane
