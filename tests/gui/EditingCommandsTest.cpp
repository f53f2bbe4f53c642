/*
 * Drives the main window's editing controls as a user would, through EditingTest. Each test picks
 * a tab with startOn, queues dialog answers on m_ui before the click that asks, then checks the
 * document, the controls and the preview image. Controls are found by object name, which ties each
 * button and box to the document field it edits. The tests also pin which edits set DirtyFlag and
 * where focus goes after a reset.
 */
#include "gui/EditingFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace orvane::test {
namespace {

// The notice the Western-font test expects, compared exactly, CR-LF included.
const QString kRefused =
    QStringLiteral("欧文または記号フォントは使用できません。\r\n日本語用のフォントを指定して下さい。");

TEST_F(EditingTest, FontButtonSetsTheItemAndItsSizeBox)
{
    startOn(StampKind::DateStamp);
    // The font dialog answers with this choice. Its size 22 goes to the line's size box, and its
    // colour goes both to the item and to the box's text colour.
    m_ui.answerFont(FontChoice{QStringLiteral("IPAexGothic"), true, false, false, false, QColor(0, 0, 128), 22, true});
    click("Button6");
    const TextLineSpec &item = doc().DateStamp.Line02;
    EXPECT_EQ(item.fnt, QStringLiteral("IPAexGothic"));
    EXPECT_TRUE(item.stl.bold);
    EXPECT_EQ(item.col, fromQColor(QColor(0, 0, 128)));
    EXPECT_EQ(text("Edit5"), QStringLiteral("22"));
    EXPECT_EQ(child<QLineEdit>("Edit5")->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_TRUE(doc().DirtyFlag);
}

// A refused font shows one information message and leaves the line, its size box and DirtyFlag
// untouched.
TEST_F(EditingTest, WesternFontIsRefusedAndChangesNothing)
{
    startOn(StampKind::NameStamp);
    const TextLineSpec before = doc().NameStamp.Line01;
    m_ui.answerFont(FontChoice{QStringLiteral("DejaVu Sans"), false, false, false, false, Qt::blue, 40, false});
    click("Button9");
    EXPECT_EQ(m_ui.texts(QStringLiteral("information")), QStringList{kRefused});
    EXPECT_EQ(doc().NameStamp.Line01, before);
    EXPECT_EQ(text("Edit8"), before.siz.text);
    EXPECT_FALSE(doc().DirtyFlag);
}

// aka1 only stores the chosen colour as Red_Color. Button24 then applies it to the rect stamp's
// frame and text, recolours both edit boxes and changes the preview.
TEST_F(EditingTest, RedInkAfterADarkRedInkColourGivesTheStampThatRed)
{
    startOn(StampKind::RectStamp);
    const QColor darkRed(128, 0, 0);
    m_ui.answerColour(darkRed);
    action("aka1")->trigger();
    EXPECT_EQ(doc().General.Red_Color, fromQColor(darkRed));
    EXPECT_NE(doc().RectStamp.common.StampColr, fromQColor(darkRed)) << "aka1 alone colours nothing";
    const QImage before = preview();

    click("Button24");
    EXPECT_EQ(doc().RectStamp.common.StampColr, fromQColor(darkRed));
    EXPECT_EQ(doc().RectStamp.stampText.col, fromQColor(darkRed));
    EXPECT_EQ(child<QLineEdit>("Edit13")->palette().color(QPalette::Text), darkRed);
    EXPECT_EQ(child<QLineEdit>("Edit12")->palette().color(QPalette::Text), darkRed);
    EXPECT_NE(preview(), before);
}

// In metafile mode, the background button asks yes/no first. Answering No changes no setting and
// leaves status panel 0 as it was.
TEST_F(EditingTest, BackgroundColourInMetafileModeAnsweredNoChangesNothing)
{
    startOn(StampKind::DateStamp);
    action("wmfmode")->trigger();
    ASSERT_EQ(doc().General.clipMode, ClipMode::WMF);
    const StampDocument before = doc();
    const QString status = statusPanel(0);
    m_ui.answerYesNo(false);
    click("Button4");
    EXPECT_EQ(m_ui.texts(QStringLiteral("askYesNo")),
              QStringList{QStringLiteral("出力形式がﾒﾀﾌｧｲﾙの場合、設定は無効となり\r\n背景が透明な画像として出力されます。"
                                         "\r\n\r\n背景色設定を続けますか？")});
    EXPECT_TRUE(doc().sameSettings(before));
    EXPECT_EQ(statusPanel(0), status);
}

// The chosen colour sets both PaperColr and BackColor, and it shows in the preview's top-left
// pixel and in the memo's base colour.
TEST_F(EditingTest, BackgroundColourAnsweredWithAColourBecomesThePaper)
{
    startOn(StampKind::NameStamp);
    m_ui.answerColour(QColor(255, 255, 200));
    click("Button11");
    EXPECT_EQ(doc().NameStamp.common.PaperColr, fromQColor(QColor(255, 255, 200)));
    EXPECT_EQ(doc().NameStamp.common.BackColor, fromQColor(QColor(255, 255, 200)));
    EXPECT_EQ(preview().pixelColor(0, 0), QColor(255, 255, 200));
    EXPECT_EQ(child<QWidget>("Memo3")->palette().color(QPalette::Base), QColor(255, 255, 200));
}

// Switching direction mirrors the ratio about 100 (120 becomes 80, and 80 becomes 120 again) and
// renames its label. Clicking the direction that is already selected changes nothing.
TEST_F(EditingTest, WritingDirectionMirrorsTheRatioAndBack)
{
    startOn(StampKind::NameStamp);
    auto *ratio = child<QSlider>("TrackBar1");
    ratio->setValue(120);
    EXPECT_EQ(doc().NameStamp.ElipRatio, 120);
    click("RadioButton2");
    EXPECT_EQ(doc().NameStamp.StampType, WritingDirection::Horizontal);
    EXPECT_EQ(ratio->value(), 80);
    EXPECT_EQ(child<QLabel>("Label8")->text(), QStringLiteral("文字高さ倍率"));
    click("RadioButton2");
    EXPECT_EQ(ratio->value(), 80) << "the selected direction again does nothing";
    click("RadioButton1");
    EXPECT_EQ(ratio->value(), 120);
    EXPECT_EQ(child<QLabel>("Label8")->text(), QStringLiteral("文字横幅倍率"));
}

// makePolygon saves first, so any DirtyFlag here comes from the spin. Three up-steps take 256 to
// 259 in both the box and the accepted value.
TEST_F(EditingTest, PolygonSpinStepsTheDiameter)
{
    startOn(StampKind::RectStamp);
    makePolygon();
    ASSERT_EQ(text("Edit21"), QStringLiteral("256"));
    clickArrow("UpDown11", true, 3);
    EXPECT_EQ(text("Edit21"), QStringLiteral("259"));
    EXPECT_EQ(doc().RectStamp.PolyDiameter.accepted, 259);
    EXPECT_TRUE(doc().DirtyFlag);
}

// UpDown10 steps WakuShiftX and UpDown9 steps WakuShiftY. Button43 zeroes both and moves focus to
// the tab's redraw button.
TEST_F(EditingTest, FrameShiftStepsBothWaysAndResetsTogether)
{
    startOn(StampKind::RectStamp);
    makePolygon();
    clickArrow("UpDown10", true, 2);
    clickArrow("UpDown9", false);
    EXPECT_EQ(doc().RectStamp.WakuShiftX, 2);
    EXPECT_EQ(doc().RectStamp.WakuShiftY, -1);
    click("Button43");
    EXPECT_EQ(doc().RectStamp.WakuShiftX, 0);
    EXPECT_EQ(doc().RectStamp.WakuShiftY, 0);
    EXPECT_TRUE(child<QWidget>("Button20")->hasFocus());
}

// One spin under test: its tab, the arrow control, its reset button, and the redraw button that
// takes focus after reset. It also holds a reader for the edited field and the value that reset
// restores.
struct SpinCase {
    StampKind kind;
    const char *spin;
    const char *reset;
    const char *redrawButton;
    std::function<int(const StampDocument &)> field;
    int resetValue;
    bool changesPreview;   // line spacing shows only with several lines
};

// The case's name in test listings: the spin button.
void PrintTo(const SpinCase &c, std::ostream *os)
{
    *os << c.spin;
}

// Runs StepsThenResets once for each SpinCase listed in Values below.
class SpinAndReset : public EditingTest, public ::testing::WithParamInterface<SpinCase> {};

// Each arrow moves the field one step and redraws; "R" puts it back and hands the focus
// to the tab's redraw button.
TEST_P(SpinAndReset, StepsThenResets)
{
    const SpinCase &c = GetParam();
    startOn(c.kind);
    const int start = c.field(doc());
    const QImage before = preview();
    // Two up-steps give start+2 and one down-step gives start+1. The preview differs only when
    // changesPreview says it should.
    clickArrow(c.spin, true, 2);
    EXPECT_EQ(c.field(doc()), start + 2);
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(preview() != before, c.changesPreview);
    clickArrow(c.spin, false);
    EXPECT_EQ(c.field(doc()), start + 1);
    click(c.reset);
    // Reset restores both the field and the spin's position, so the next arrow steps from the
    // reset value.
    EXPECT_EQ(c.field(doc()), c.resetValue);
    EXPECT_EQ(child<UpDown>(c.spin)->position(), c.resetValue);
    EXPECT_TRUE(child<QWidget>(c.redrawButton)->hasFocus());
}

// DateAdjst resets to 10, matching its reset default, and the others reset to 0. The rect stamp's
// default text has three lines, so its line spacing changes the preview.
INSTANTIATE_TEST_SUITE_P(
    EveryTab, SpinAndReset,
    ::testing::Values(
        SpinCase{StampKind::DateStamp, "UpDown1", "Button32", "Button2", [](auto &d) { return d.DateStamp.DateAdjst; }, 10, true},
        SpinCase{StampKind::DateStamp, "UpDown5", "Button36", "Button2", [](auto &d) { return d.DateStamp.common.Mojikan; }, 0, true},
        SpinCase{StampKind::DateStamp, "UpDown6", "Button37", "Button2", [](auto &d) { return d.DateStamp.common.Gyoukan; }, 0, false},
        SpinCase{StampKind::NameStamp, "UpDown3", "Button34", "Button8", [](auto &d) { return d.NameStamp.common.Mojikan; }, 0, true},
        SpinCase{StampKind::NameStamp, "UpDown4", "Button35", "Button8", [](auto &d) { return d.NameStamp.common.Gyoukan; }, 0, false},
        SpinCase{StampKind::RectStamp, "UpDown7", "Button38", "Button20", [](auto &d) { return d.RectStamp.common.Mojikan; }, 0, true},
        SpinCase{StampKind::RectStamp, "UpDown8", "Button39", "Button20", [](auto &d) { return d.RectStamp.common.Gyoukan; }, 0, true}));


// With the ratio already at 100, the 1:1 button leaves DirtyFlag false. From 150, it sets 100 on
// both the document and the slider and marks the change.
TEST_F(EditingTest, OneToOneOnlyRedrawsWhenTheRatioAlreadyIsOne)
{
    startOn(StampKind::NameStamp);
    ASSERT_EQ(doc().NameStamp.ElipRatio, 100);
    click("Button12");
    EXPECT_FALSE(doc().DirtyFlag);
    child<QSlider>("TrackBar1")->setValue(150);
    click("Button12");
    EXPECT_EQ(doc().NameStamp.ElipRatio, 100);
    EXPECT_EQ(child<QSlider>("TrackBar1")->value(), 100);
    EXPECT_TRUE(doc().DirtyFlag);
}

// Square corners set the shape to Rectangle, enable Edit17, relabel Label5 and mark the change.
TEST_F(EditingTest, SquareCornersEnableTheRoundingBoxAndRenameTheRatio)
{
    startOn(StampKind::NameStamp);
    EXPECT_FALSE(child<QLineEdit>("Edit17")->isEnabled());
    click("CheckBox1");
    EXPECT_EQ(doc().NameStamp.shape, StampShape::Rectangle);
    EXPECT_TRUE(child<QLineEdit>("Edit17")->isEnabled());
    EXPECT_EQ(child<QLabel>("Label5")->text(), QStringLiteral("角線縦横比率"));
    EXPECT_TRUE(doc().DirtyFlag);
}

// The day offset rebuilds the date text and the preview but never sets DirtyFlag. One step back
// down brings back today's text.
TEST_F(EditingTest, DayOffsetRebuildsTheDateTextWithoutMarking)
{
    startOn(StampKind::DateStamp);
    const QString today = text("Edit2");
    const QImage before = preview();
    clickArrow("UpDown2", true);
    EXPECT_EQ(doc().DateStamp.DayOffset, 1);
    EXPECT_NE(text("Edit2"), today);
    EXPECT_NE(preview(), before);
    clickArrow("UpDown2", false);
    EXPECT_EQ(text("Edit2"), today);
    EXPECT_FALSE(doc().DirtyFlag);
}

} // namespace
} // namespace orvane::test
