/*
 * Checks that double-clicking the status bar's second panel switches the clipboard transfer format
 * between metafile and bitmap, and that a double-click in the first panel changes nothing. A
 * switch shows up in the document's mode and dirty flag, both status texts, Panel3, the two
 * checked menu actions, Button4's cursor and the stored preference.
 */
#include "gui/MainWindowFixture.h"

#include <QLabel>
#include <QPushButton>

namespace orvane::test {
namespace {

class StatusBar : public MainWindowTest {};

TEST_F(StatusBar, DoubleClickOnPanelOneTogglesTheOutputFormat)
{
    start();
    // x = 276 is taken as the first pixel of panel one; the other test double-clicks 275 and
    // expects no change, so the two tests together pin the panel boundary between those pixels.
    doubleClickStatusBar(276);
    const StampDocument &doc = m_window->document();
    EXPECT_EQ(doc.General.clipMode, ClipMode::WMF);
    EXPECT_TRUE(doc.DirtyFlag);
    EXPECT_EQ(statusPanel(0), QStringLiteral("新規ﾌｧｲﾙ（未保存）（変更）"));
    EXPECT_EQ(statusPanel(1), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへの画像転送は、ﾒﾀﾌｧｲﾙ形式です。"));
    EXPECT_EQ(child<QLabel>("Panel3")->text(), QStringLiteral("ﾒﾀﾌｧｲﾙﾓｰﾄﾞ"));
    EXPECT_TRUE(action("wmfmode")->isChecked());
    EXPECT_FALSE(action("bmpmode")->isChecked());
    // Button4 shows a forbidden cursor only in metafile mode; the switch back below restores the
    // arrow.
    EXPECT_EQ(child<QPushButton>("Button4")->cursor().shape(), Qt::ForbiddenCursor);
    // The preference is written at the moment of the switch, not at save or exit.
    EXPECT_EQ(m_preferences->stored(Preference::ClipMode), QStringLiteral("WMF"));

    // A second double-click anywhere in panel one toggles back to BMP, and the document stays
    // marked as changed.
    doubleClickStatusBar(500);
    EXPECT_EQ(doc.General.clipMode, ClipMode::BMP);
    EXPECT_EQ(statusPanel(0), QStringLiteral("新規ﾌｧｲﾙ（未保存）（変更）"));
    EXPECT_TRUE(action("bmpmode")->isChecked());
    EXPECT_EQ(child<QPushButton>("Button4")->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(StatusBar, DoubleClickOnPanelZeroDoesNothing)
{
    start();
    doubleClickStatusBar(275);
    // 275 is the last pixel of panel zero and 10 lies well inside it; after both, the default BMP
    // mode and the unmarked document must be unchanged.
    doubleClickStatusBar(10);
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::BMP);
    EXPECT_FALSE(m_window->document().DirtyFlag);
}

} // namespace
} // namespace orvane::test
