// The main window with a real tray (trayer): minimising goes to the tray icon, whose menus,
// clicked by xdotool as a user would, transfer, switch the format, restore and exit.
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "shell/TOrvaneMain.h"
#include "support/RecordingClipboard.h"
#include "support/ScriptedUserInteraction.h"
#include "x11/TrayHost.h"
#include "trayicon/TTrayIcon.h"

#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {
namespace {

class NoPasswordPrompt : public FilePasswordPrompt {
public:
    bool ask(const QString &, const QString &) override { return false; }
};

class MainWindowInTray : public TrayHost {
protected:
    void SetUp() override
    {
        TrayHost::SetUp();
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const QString storePath = dir.filePath(QStringLiteral("preferences.ini"));
        QFile store(storePath);
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write("[General]\nVersion=2.7\nIconAfterClip=1\nPointDisp=0\n");
        store.close();
        preferences = std::make_unique<QtPreferenceStore>(storePath);
        window = std::make_unique<TOrvaneMain>(MainWindowServices{ui, *preferences, clock, random, prompt, clipboard,
                                                                  dir.path() + QLatin1Char('/'), PasswordCodec(1)},
                                               QStringList{});
        window->show();
        // The icon comes once the window shows.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return (icon = window->findChild<TTrayIcon *>(QStringLiteral("TrayIcon1"))) != nullptr; }, 5000));
        ASSERT_TRUE(waitDocked(*icon));
    }
    void TearDown() override
    {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            window->hide();
        }
    }

    // Pops up a menu of the icon with its button and chooses one of its items.
    void choose(int button, QMenu *menu, const char *item)
    {
        clickIcon(*icon, button);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << item;
        QAction *action = menu->findChild<QAction *>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        const QPoint at = menu->mapToGlobal(menu->actionGeometry(action).center());
        xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    QMenu *menu(const char *name) const { return window->findChild<QMenu *>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    ScriptedUserInteraction ui;
    FixedClock clock{QDateTime(QDate(2024, 4, 4), QTime(9, 30))};
    UniformRandom random{1};
    NoPasswordPrompt prompt;
    RecordingClipboard clipboard;
    std::unique_ptr<QtPreferenceStore> preferences;
    std::unique_ptr<TOrvaneMain> window;
    TTrayIcon *icon = nullptr;
};

TEST_F(MainWindowInTray, MinimisingGoesToTheTrayIconWhoseMenusTransferSwitchRestoreAndExit)
{
    QTest::qWait(200);   // the start-up timer centres the window
    // A transfer with minimise-after-transfer on: without a taskbar icon the window hides.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isHidden(); }, 5000));

    clipboard.clear();
    choose(1, menu("PopupMenu1"), "in2");
    ASSERT_TRUE(QTest::qWaitFor([this] { return clipboard.data() != nullptr; }, 5000));
    EXPECT_EQ(window->document().activeKind, StampKind::NameStamp);
    EXPECT_TRUE(window->isHidden());

    choose(1, menu("PopupMenu1"), "bmpwmf");
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->document().General.clipMode == ClipMode::WMF; }, 5000));

    choose(3, menu("PopupMenu2"), "resize2");
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isVisible() && !window->isMinimized(); }, 5000));

    ui.answerPlain(MessageAnswer::No);   // the format switch changed the document
    choose(3, menu("PopupMenu2"), "end2");
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));
    EXPECT_TRUE(ui.scriptUsedUp());
}

} // namespace
} // namespace orvane::test
