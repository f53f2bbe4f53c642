/*
 * Checks the main window's static layout right after start-up. It covers the fixed window size and
 * font, the geometry and properties of controls outside and inside the tab widget, the menu tree
 * with its check marks, and that every command is enabled. SetUp starts the window, so each test
 * reads the state before any user action. Controls are found by object name through child, which
 * throws when a name is missing. The loops tag each failed check with the control's name.
 */
#include "gui/MainWindowFixture.h"
#include "shell/UpDown.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QTabWidget>
#include <QToolButton>

namespace orvane::test {
namespace {

class Layout : public MainWindowTest {
protected:
    void SetUp() override { start(); }

    // Lists a menu's entries in order; an entry that opens a submenu is named by the submenu's
    // object name, which is why SET2's list ends with clipin.
    QStringList itemNames(const char *menuName) const
    {
        QStringList names;
        for (const QAction *a : child<QMenu>(menuName)->actions())
            names << (a->menu() ? a->menu()->objectName() : a->objectName());
        return names;
    }
};

TEST_F(Layout, FixedWindowWithoutMaximise)
{
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Orvane"));
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(m_window->minimumSize(), m_window->maximumSize());
    EXPECT_FALSE(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(m_window->centralWidget()->size(), QSize(542, 349));
    EXPECT_EQ(child<QStatusBar>("StatusBar1")->geometry(), QRect(0, m_window->height() - 20, 542, 20));
    // The height is the menu bar plus 369: the central widget's 349 and the status bar's 20, which
    // the previous check places at the bottom edge.
    EXPECT_EQ(m_window->height(), m_window->menuBar()->height() + 369);
    EXPECT_EQ(m_window->font().family(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(m_window->font().pointSize(), 9);
    // The window cannot be resized, so the status bar shows no size grip.
    EXPECT_FALSE(child<QStatusBar>("StatusBar1")->isSizeGripEnabled());
    EXPECT_EQ(child<QLabel>("StatusPanel0")->width(), 275);
    EXPECT_EQ(child<QLabel>("StatusPanel1")->width(), 270);
}

TEST_F(Layout, ControlsOutsideTheTabsAtTheirPlaces)
{
    // Each row gives the control's expected geometry, relative to its parent widget as
    // QWidget::geometry is.
    const struct {
        const char *name;
        QRect place;
    } controls[] = {
        {"Shape1", {0, 0, 542, 1}},         {"Shape2", {0, 1, 542, 1}},
        {"SpeedButton3", {12, 11, 24, 21}}, {"SpeedButton1", {36, 11, 24, 21}},
        {"SpeedButton2", {60, 11, 24, 21}}, {"SpeedButton4", {84, 11, 24, 21}},
        {"Button29", {108, 11, 70, 21}},    {"Panel3", {179, 11, 90, 20}},
        {"Panel1", {12, 33, 257, 257}},     {"Button40", {12, 296, 157, 21}},
        {"Button41", {172, 296, 97, 21}},   {"Button42", {12, 320, 157, 21}},
        {"Button33", {172, 320, 97, 21}},   {"PageControl1", {280, 12, 249, 305}},
        {"Edit11", {336, 320, 37, 20}},     {"Button1", {376, 320, 153, 21}},
    };
    // Streaming the name into the failure message tells which row failed.
    for (const auto &c : controls)
        EXPECT_EQ(child<QWidget>(c.name)->geometry(), c.place) << c.name;
    EXPECT_EQ(child<QLabel>("Label9")->pos(), QPoint(280, 324));
    EXPECT_EQ(child<QToolButton>("SpeedButton3")->toolTip(), QStringLiteral("設定のﾘｾｯﾄ"));
    EXPECT_EQ(child<QToolButton>("SpeedButton1")->toolTip(), QStringLiteral("設定ﾌｧｲﾙを開く"));
    EXPECT_EQ(child<QToolButton>("SpeedButton2")->toolTip(), QStringLiteral("上書き保存"));
    EXPECT_EQ(child<QToolButton>("SpeedButton4")->toolTip(), QStringLiteral("名前を付けて保存"));
    // Each of the four toolbar buttons must carry an icon.
    for (const char *speed : {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4"})
        EXPECT_FALSE(child<QToolButton>(speed)->icon().isNull()) << speed;
    EXPECT_EQ(child<QLabel>("Panel3")->toolTip(), QStringLiteral("ダブルクリックで変更できます"));
    EXPECT_EQ(child<QLabel>("Image1")->toolTip(), QStringLiteral("右ｸﾘｯｸでｻﾌﾞﾒﾆｭｰが開きます"));
    // Image3 and Panel4 exist but are hidden at start.
    EXPECT_FALSE(child<QLabel>("Image3")->isVisible());
    EXPECT_FALSE(child<QWidget>("Panel4")->isVisible());
    auto *edit11 = child<QLineEdit>("Edit11");
    // Edit11 takes at most four characters, starts at 256 and has input methods disabled, so no
    // input method composes into it.
    EXPECT_EQ(edit11->maxLength(), 4);
    EXPECT_TRUE(edit11->font().bold());
    EXPECT_EQ(edit11->text(), QStringLiteral("256"));
    EXPECT_FALSE(edit11->testAttribute(Qt::WA_InputMethodEnabled));
}

TEST_F(Layout, FourTabsWithTheirControls)
{
    auto *tabs = child<QTabWidget>("PageControl1");
    ASSERT_EQ(tabs->count(), 4);
    const QString titles[] = {QStringLiteral("日付印"), QStringLiteral("ネーム印"), QStringLiteral("角型印"),
                              QStringLiteral("拡張印")};
    // Tab titles are checked in order, and no tab has a tooltip of its own.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(tabs->tabText(i), titles[i]);
        EXPECT_TRUE(tabs->tabToolTip(i).isEmpty());
    }
    EXPECT_EQ(child<QWidget>("Memo2")->geometry(), QRect(12, 24, 133, 45));
    EXPECT_EQ(child<QLineEdit>("Edit4")->maxLength(), 2);
    EXPECT_EQ(child<QWidget>("Edit21")->geometry(), QRect(184, 120, 33, 20));
    EXPECT_EQ(child<QLineEdit>("Edit19")->maxLength(), 2);
    EXPECT_EQ(child<QPushButton>("Button30")->text(), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞからﾃﾞｰﾀ取込み"));
    EXPECT_EQ(child<QWidget>("Button30")->geometry(), QRect(72, 236, 161, 25));
    auto *upDown2 = child<UpDown>("UpDown2");
    EXPECT_EQ(upDown2->minimum(), -400);
    EXPECT_EQ(upDown2->maximum(), 400);
    EXPECT_EQ(upDown2->toolTip(), QStringLiteral("今日±１００日の範囲で変更できます"));
    EXPECT_EQ(child<UpDown>("UpDown11")->maximum(), 500);
    auto *ratio = child<QSlider>("TrackBar2");
    EXPECT_EQ(ratio->minimum(), -10);
    EXPECT_EQ(ratio->tickInterval(), 2);
    // The defaults are shown: the name text, the rect stamp's ratio, the date's upper text.
    EXPECT_EQ(child<QPlainTextEdit>("Memo3")->toPlainText(), QStringLiteral("印鑑"));
    EXPECT_EQ(child<QSlider>("TrackBar3")->value(), 160);
    EXPECT_EQ(child<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("部 署 名"));
    // The date text follows the fixture's fixed clock: 2024-04-04 gives '24.04.04, a two-digit
    // year after an apostrophe.
    EXPECT_EQ(child<QLineEdit>("Edit2")->text(), QStringLiteral("'24.04.04"));
    // Memo5 stays hidden within the tabs until the lower-band option is turned on, as
    // OptionMenuTest shows.
    EXPECT_FALSE(child<QWidget>("Memo5")->isVisibleTo(tabs));
    EXPECT_EQ(child<QWidget>("Edit6")->pos(), QPoint(108, 96));
}

// The clip tab's instructions, in their own face, are there once the user opens the tab,
// all fourteen lines within the box.
TEST_F(Layout, ClipTabShowsItsInstructionsWhenOpened)
{
    auto *tabs = child<QTabWidget>("PageControl1");
    // Index 3 is the fourth tab; Memo4 is visible only once that page is current.
    tabs->setCurrentIndex(3);
    auto *instructions = child<QTextEdit>("Memo4");
    ASSERT_TRUE(instructions->isVisible());
    const QString text = instructions->toPlainText();
    // The whole text is streamed on failure so the actual start can be seen.
    EXPECT_TRUE(text.startsWith(QStringLiteral("他のアプリケーションを使って、好みの"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("押して下さい。")));
    // Fourteen blocks are fourteen lines of the plain text.
    EXPECT_EQ(instructions->document()->blockCount(), 14);
    EXPECT_EQ(instructions->font().family(), QStringLiteral("ＭＳ 明朝"));
    // A document height no larger than the viewport means every line shows without scrolling.
    EXPECT_LE(instructions->document()->size().height(), instructions->viewport()->height());
}

TEST_F(Layout, MenuTreeInOrder)
{
    // Each top-level entry is recorded as objectName=text, so both names and captions with their
    // accelerators are checked in order.
    QStringList tops;
    for (const QAction *a : m_window->menuBar()->actions())
        tops << a->menu()->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(tops, (QStringList{QStringLiteral("File1=ﾌｧｲﾙ(&F)"), QStringLiteral("SET1=ｵﾌﾟｼｮﾝ設定(&O)"),
                                 QStringLiteral("SET2=状態設定(&J)"), QStringLiteral("Help1=ﾍﾙﾌﾟ(&H)")}));
    // Separators are listed by object name too, such as N1 here and N7 in SET2, which is checked
    // below as a separator.
    EXPECT_EQ(itemNames("File1"), QStringLiteral("newfile openfile resave saveas GazoSave logview N1 Orvane1").split(' '));
    EXPECT_EQ(itemNames("SET1"), QStringLiteral("stpass OptLock N8 aka1 kuro1 nengo anglebmp setpass").split(' '));
    EXPECT_EQ(itemNames("SET2"), QStringLiteral("Iconst IconDisp TaskDisp DefaultStart IconAfterClip onepoint clipclr N7 "
                                                "italicmode hidukegedan Komojilft hiduke2jusen Name2jusen Kaku2jusen "
                                                "clippasschk Logout dateoutimg Jikanoutimg Kasuremenu clipin")
                                     .split(' '));
    // clipin is the submenu that holds the two output format items.
    EXPECT_EQ(itemNames("clipin"), QStringLiteral("wmfmode bmpmode").split(' '));
    EXPECT_EQ(itemNames("Help1"), QStringLiteral("readme1 tp1 N2 About1").split(' '));
    EXPECT_EQ(action("newfile")->text(), QStringLiteral("設定のリセット (&N) "));
    EXPECT_EQ(action("Orvane1")->text(), QStringLiteral("Orvane の 終了(&E)"));
    EXPECT_EQ(action("wmfmode")->text(), QStringLiteral("ﾒﾀﾌｧｲﾙ 形式(&M)"));
    EXPECT_TRUE(action("N7")->isSeparator());
    // Options carry check marks; the clipboard-clear item and the submenu do not.
    for (const char *option : {"Iconst", "DefaultStart", "onepoint", "italicmode", "Kasuremenu", "bmpmode"})
        EXPECT_TRUE(action(option)->isCheckable()) << option;
    EXPECT_FALSE(action("clipclr")->isCheckable());
    EXPECT_FALSE(child<QMenu>("clipin")->menuAction()->isCheckable());
    // Bitmap mode is checked at start and the metafile item is not.
    EXPECT_TRUE(action("bmpmode")->isChecked());
    EXPECT_FALSE(action("wmfmode")->isChecked());
}

// Every item and button has its command and is enabled at start (the date stamp in
// bitmap mode, where the background buttons apply too).
TEST_F(Layout, EveryCommandIsEnabledAtStart)
{
    // Button31 is not in the layout table but must still exist and be enabled.
    for (const char *button : {"Button40", "Button41", "Button42", "Button33", "Button30", "Button31"})
        EXPECT_TRUE(child<QPushButton>(button)->isEnabled()) << button;
    // The list also names actions outside the menu bar tree, such as readmenu and end2; action
    // throws if any of them is missing.
    for (const char *item : {"newfile", "openfile", "resave", "saveas", "GazoSave", "Orvane1", "aka1", "kuro1",
                             "nengo", "anglebmp", "Iconst", "IconDisp", "TaskDisp", "DefaultStart", "IconAfterClip",
                             "onepoint", "clipclr", "italicmode", "Logout", "Kasuremenu", "wmfmode", "logview",
                             "stpass", "OptLock", "setpass", "clippasschk", "readme1", "tp1", "About1", "readmenu", "dispver", "PopEnd1", "end2"})
        EXPECT_TRUE(action(item)->isEnabled()) << item;
}

} // namespace
} // namespace orvane::test
