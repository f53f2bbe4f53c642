#include "shell/MinimiseRestore.h"
#include "shell/OptionStates.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class WindowMinimise : public ::testing::Test {
protected:
    WindowMinimise() : behaviour(&window, options, [this] { return trayShowsIcon; })
    {
        window.resize(300, 200);
        window.show();
    }

    QWidget window;
    OptionStates options;
    bool trayShowsIcon = true;
    MinimiseRestore behaviour;
};

// Whether a minimise hides the window (no taskbar entry) or just minimises it.
TEST_F(WindowMinimise, HidesOnlyWhereSomethingCanBringTheWindowBack)
{
    const struct {
        bool taskbarIcon, trayIcon, trayShowsIcon, hidden;
    } cases[] = {
        {false, true, true, true},   // the tray icon brings it back
        {false, false, false, true}, // a second start brings it back
        {false, true, false, false}, // a wanted tray icon without a tray: keep the taskbar entry
        {true, true, true, false},
        {true, false, false, false},
    };
    for (const auto &c : cases) {
        options.taskbarIcon = c.taskbarIcon;
        options.trayIcon = c.trayIcon;
        trayShowsIcon = c.trayShowsIcon;
        for (bool byUser : {false, true}) {
            behaviour.restore();
            ASSERT_TRUE(window.isVisible());
            if (byUser) {
                window.setWindowState(Qt::WindowMinimized);
                QTest::qWait(10);
            } else {
                behaviour.minimise();
            }
            const std::string label = std::string(c.taskbarIcon ? "taskbar" : "") + (c.trayIcon ? " tray" : "") +
                                      (c.trayShowsIcon ? " shown" : "") + (byUser ? " by the user" : "");
            EXPECT_EQ(window.isHidden(), c.hidden) << label;
            if (!c.hidden) {
                EXPECT_TRUE(window.isMinimized()) << label;
            }
        }
    }
}

TEST_F(WindowMinimise, RestoreBringsTheWindowBackNormal)
{
    options.taskbarIcon = true;
    behaviour.minimise();
    behaviour.restore();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());

    options.taskbarIcon = false;
    behaviour.minimise();
    ASSERT_TRUE(window.isHidden());
    behaviour.restore();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
}

// A window no screen shows any more comes back in the middle of the primary screen.
TEST_F(WindowMinimise, RestoreBringsAWindowOffEveryScreenToThePrimaryOne)
{
    window.move(20, 30);
    behaviour.restore();
    EXPECT_EQ(window.pos(), QPoint(20, 30));

    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    window.move(screens.right() + 500, 10);
    behaviour.restore();
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(primary.contains(window.frameGeometry().center()));
    EXPECT_LE((window.frameGeometry().center() - primary.center()).manhattanLength(), 2);
}

} // namespace
} // namespace orvane::test
