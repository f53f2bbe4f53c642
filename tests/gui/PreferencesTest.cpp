/*
 * Checks the six option toggles of the main window against the preference store. The values read
 * at start set both the menu check marks and the window's own option values, each trigger writes
 * its value into the store at once, and turning off the last icon warns. The fixture's checkMarks
 * and heldStates each turn the six states into one string of 0s and 1s in the same order, so
 * menus, window state and expected strings compare with one equality. Store contents are written
 * before start() so the window reads them while it is built.
 */
#include "gui/MainWindowFixture.h"
#include "shell/OptionStates.h"

#include <QSignalSpy>
#include <QTest>

namespace orvane::test {
namespace {

// The menu items in the order checkMarks reads them; heldStates lists the option fields in this
// same order, position by position, or the two strings would compare unlike states.
const char *const kToggles[] = {"Iconst", "IconDisp", "TaskDisp", "DefaultStart", "IconAfterClip", "onepoint"};
const QString kLastIconOff = QStringLiteral("タスクバー＆トレイにアイコンが無い状態で\r\n"
                                            "ウィンドウを元のサイズに戻したい場合には\r\n"
                                            "Orvane.exe をもう一度実行して下さい。");

class Preferences : public MainWindowTest {
protected:
    // The check marks of the six toggles, in menu order ("1" checked).
    QString checkMarks() const
    {
        QString marks;
        for (const char *name : kToggles)
            marks += action(name)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        return marks;
    }
    // The window's option values in kToggles order: startMinimised pairs with Iconst, taskbarIcon
    // with IconDisp, trayIcon with TaskDisp, and so on to hints with onepoint.
    QString heldStates() const
    {
        const OptionStates &o = m_window->options();
        QString held;
        for (bool on : {o.startMinimised, o.taskbarIcon, o.trayIcon, o.defaultStart, o.minimiseAfterTransfer, o.hints})
            held += on ? QLatin1Char('1') : QLatin1Char('0');
        return held;
    }
};

// What the store holds decides the options at start; every toggle is kept for the next run.
TEST_F(Preferences, StoredOptionsApplyAtStartAndEveryToggleLastsToTheNextRun)
{
    // Each case gives store text and the expected marks. The first-run case has an empty store, so
    // 001101 are the defaults. The last case shows that any value other than exactly 1 or 0 falls
    // back to the default: yes, 2, no, off, true and 00 give the same 001101 as the empty store.
    const struct {
        const char *label;
        QByteArray store;
        const char *marks;
    } cases[] = {
        {"first run", "", "001101"},
        {"all on", "[General]\nIconStart=1\nIconDisp=1\nTrayDisp=1\nDefaultStart=1\nIconAfterClip=1\nPointDisp=1\n",
         "111111"},
        {"all off", "[General]\nIconStart=0\nIconDisp=0\nTrayDisp=0\nDefaultStart=0\nIconAfterClip=0\nPointDisp=0\n",
         "000000"},
        {"only exactly 1 is on, only exactly 0 is off",
         "[General]\nIconStart=yes\nIconDisp=2\nTrayDisp=no\nDefaultStart=off\nIconAfterClip=true\nPointDisp=00\n",
         "001101"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        writeStoreFile(c.store);
        m_ui.clear();
        start();
        EXPECT_EQ(checkMarks(), QLatin1String(c.marks));
        EXPECT_EQ(heldStates(), QLatin1String(c.marks));
        EXPECT_TRUE(m_ui.calls().empty()) << m_ui.texts().join(QLatin1Char('|')).toStdString();

        // Triggering each toggle inverts it, e.g. 001101 becomes 110010; the restart must bring
        // back exactly these marks, which proves every toggle was stored.
        QString flipped;
        for (const char *name : kToggles) {
            action(name)->trigger();
            flipped += action(name)->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        m_ui.clear();
        restart();
        EXPECT_EQ(checkMarks(), flipped);
        EXPECT_EQ(heldStates(), flipped);
        closeWindow();
    }
}

// A toggle draws nothing, stores "1" or "0" at once and tells only when the last icon goes.
TEST_F(Preferences, TogglesStoreAtOnceDrawNothingAndWarnWhenTheLastIconGoes)
{
    writeStoreFile("[General]\nTrayDisp=0\n");
    start();
    // Counts previews drawn while toggling; the end expects zero, since no option may redraw the
    // stamp.
    QSignalSpy renders(m_window.get(), &TOrvaneMain::previewRendered);
    // The steps run in order on one window, so each depends on the last. With TrayDisp stored as
    // 0, the first IconDisp trigger turns the taskbar icon on without a warning, and the second
    // turns it off while the tray icon is off too, which is the only step that warns.
    const struct {
        const char *item;
        Preference value;
        const char *stored;
        bool warned;
    } steps[] = {
        {"IconDisp", Preference::IconDisp, "1", false},
        {"IconDisp", Preference::IconDisp, "0", true},   // the tray icon is off too
        {"Iconst", Preference::IconStart, "1", false},
        {"IconAfterClip", Preference::IconAfterClip, "1", false},
        {"onepoint", Preference::PointDisp, "0", false},
        {"DefaultStart", Preference::DefaultStart, "0", false},
    };
    for (const auto &s : steps) {
        m_ui.clear();
        action(s.item)->trigger();
        // The value is checked in the fixture's store and again in a fresh store opened on the
        // same path, so it must have reached the file, not only memory.
        EXPECT_EQ(m_preferences->stored(s.value), QLatin1String(s.stored)) << s.item;
        EXPECT_EQ(QtPreferenceStore(m_storePath).stored(s.value), QLatin1String(s.stored)) << s.item;
        if (s.warned) {
            ASSERT_EQ(m_ui.calls().size(), 1u);
            EXPECT_EQ(m_ui.calls()[0].title, QStringLiteral("状態セット"));
            EXPECT_EQ(m_ui.calls()[0].text, kLastIconOff);
            EXPECT_TRUE(m_ui.calls()[0].afterBeep);
        } else {
            EXPECT_TRUE(m_ui.calls().empty()) << s.item;
        }
    }
    EXPECT_EQ(renders.count(), 0);
    // The onepoint step turned hints off from their default on; none of the toggles sets the
    // document's dirty flag.
    EXPECT_FALSE(m_window->options().hints);
    EXPECT_FALSE(m_window->document().DirtyFlag);
}

TEST_F(Preferences, TurningTheTrayIconOffWithoutATaskbarIconWarnsToo)
{
    start();
    // At first run the taskbar icon is off (the 0 in 001101), so turning the tray icon off leaves
    // no icon and warns through the plain box.
    action("TaskDisp")->trigger();
    EXPECT_EQ(m_ui.texts(QStringLiteral("plainBox")), QStringList{kLastIconOff});
    EXPECT_FALSE(m_window->options().trayIcon);
    EXPECT_EQ(m_preferences->stored(Preference::TrayDisp), QStringLiteral("0"));
}

// Hints off: the output-format commands show nothing, and the transfer gives no hint.
TEST_F(Preferences, HintsOffSilenceTheFormatCommands)
{
    start();
    action("onepoint")->trigger();
    m_ui.clear();
    // With hints off, switching the output format shows no message; exactly one beep is still
    // counted.
    action("wmfmode")->trigger();
    EXPECT_TRUE(m_ui.texts().isEmpty());
    EXPECT_EQ(m_ui.beeps(), 1);
}

// A value that is no plain text is told, read as missing, and the window still shows.
TEST_F(Preferences, AValueOfTheWrongTypeAtStartIsToldAndTheDefaultUsed)
{
    // PointDisp holds a list, not plain text, so it is reported by name and read as missing; hints
    // then take their default, on.
    writeStoreFile("[General]\nPointDisp=0, 1\nVersion=2.7\n");
    TOrvaneMain &window = start();
    EXPECT_EQ(m_ui.texts(QStringLiteral("error")), QStringList{QStringLiteral("'PointDisp' のﾃﾞｰﾀ型が不正です")});
    EXPECT_TRUE(window.options().hints);
    EXPECT_TRUE(action("onepoint")->isChecked());
    EXPECT_TRUE(window.isVisible());
}

// The start-up is one write: a store that cannot be written is told once.
TEST_F(Preferences, AStoreThatCannotBeWrittenIsToldOnceAtStart)
{
    // A folder made at the store's path keeps the store file from being written; the start still
    // completes and reports one error ending with the setting-failed message.
    ASSERT_TRUE(QDir().mkpath(m_storePath));
    m_preferences = std::make_unique<QtPreferenceStore>(m_storePath);
    TOrvaneMain &window = start();
    const QStringList errors = m_ui.texts(QStringLiteral("error"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("' の設定に失敗しました"))) << errors[0].toStdString();
    EXPECT_TRUE(window.isVisible());
}

} // namespace
} // namespace orvane::test
