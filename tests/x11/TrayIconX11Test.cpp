// The tray icon in a real tray (trayer), clicked by xdotool as a user would.
#include "trayicon/TTrayIcon.h"
#include "x11/TrayHost.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPixmap>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::test {
namespace {

// Each test gets a new 22×22 red icon, shown and docked in the suite's tray, and owned by the
// fixture.
class TrayIconX11 : public TrayHost {
protected:
    void SetUp() override
    {
        TrayHost::SetUp();
        icon.reset(TTrayIcon::create(nullptr).value());
        QPixmap picture(22, 22);
        picture.fill(Qt::red);
        icon->setIcon(QIcon(picture));
        icon->setTipHelp(QStringLiteral("Orvane"));
        // setVisible reports failure as a Status, and its message goes into the assertion output.
        const Status shown = icon->setVisible(true);
        ASSERT_TRUE(shown.ok()) << shown.error().message.toStdString();
        ASSERT_TRUE(icon->added());
        ASSERT_TRUE(waitDocked(*icon)) << "the icon was not docked";
    }

    void click(int button, int count = 1) { clickIcon(*icon, button, count); }

    // The system's double-click interval plus 50 ms, for example 450 ms for a 400 ms interval; a
    // single click is expected to be reported only after that long without a second click.
    static int singleClickDelay() { return QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50; }

    std::unique_ptr<TTrayIcon> icon;
};

TEST_F(TrayIconX11, ClickAndDoubleClickAreToldApart)
{
    int clicks = 0;
    int doubleClicks = 0;
    QObject::connect(icon.get(), &TTrayIcon::clicked, [&clicks] { ++clicks; });
    QObject::connect(icon.get(), &TTrayIcon::doubleClicked, [&doubleClicks] { ++doubleClicks; });

    click(1);
    // Halfway through that interval, clicked must not have fired yet.
    QTest::qWait(singleClickDelay() / 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }, 5000));

    // Two clicks 60 ms apart, from clickIcon's delay.
    click(1, 2);
    EXPECT_TRUE(QTest::qWaitFor([&doubleClicks] { return doubleClicks == 1; }, 5000));
    // Waiting past the single-click interval shows that the double click did not also count as a
    // click.
    QTest::qWait(singleClickDelay() + 200);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(TrayIconX11, EachButtonPopsUpItsMenuAtThePointer)
{
    QMenu left, right;
    left.addAction(QStringLiteral("元のｻｲｽﾞに戻す"));
    right.addAction(QStringLiteral("設定ﾌｧｲﾙの変更"));
    icon->setLbPopupMenu(&left);
    icon->setRbPopupMenu(&right);

    // These are X button numbers: 1 is left and 3 is right.
    const struct {
        int button;
        QMenu *menu;
    } cases[] = {{1, &left}, {3, &right}};
    for (const auto &c : cases) {
        click(c.button);
        ASSERT_TRUE(QTest::qWaitFor([&c] { return c.menu->isVisible(); }, 5000)) << c.button;
        // clickIcon leaves the pointer on the icon's centre, so a menu opened at the pointer has
        // its top-left corner within 40 pixels of it.
        EXPECT_LE((c.menu->geometry().topLeft() - icon->geometry().center()).manhattanLength(), 40);
        EXPECT_FALSE((c.menu == &left ? right : left).isVisible());
        // Escape closes the menu, so each case starts with no menu open.
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        ASSERT_TRUE(QTest::qWaitFor([&c] { return !c.menu->isVisible(); }, 5000));
    }
}

TEST_F(TrayIconX11, HidingTakesTheIconOutOfTheTray)
{
    ASSERT_TRUE(icon->setVisible(false).ok());
    EXPECT_FALSE(icon->added());
    // Once the tray drops the icon, its geometry becomes invalid or moves off the screen.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !icon->geometry().isValid() || icon->geometry().x() < 0; }, 5000));
}

} // namespace
} // namespace orvane::test
