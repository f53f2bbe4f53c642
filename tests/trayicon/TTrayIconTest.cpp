/*
 * Drives TTrayIcon through its static notify() entry with tray messages for its id, and records
 * the signals it emits as short strings in events. The fixture creates one icon per test and puts
 * the cursor at 40,30, so moves report a known place. The tests cover the delayed single click,
 * double clicks, releases, disabling and messages for other ids. They also cover auto-popup menus,
 * Qt's tray activations, the starting state, the tooltip cut and the limit of kMaxIcons live
 * icons.
 */
#include "trayicon/TTrayIcon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orvane::test {
namespace {

using M = TrayMessage;

QIcon somePicture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// Any other value, including a combination of buttons cast to a single button, prints as middle.
QString buttonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton    ? QStringLiteral("left")
           : button == Qt::RightButton ? QStringLiteral("right")
                                       : QStringLiteral("middle");
}

// An icon with the events a test listens to, written down as they fire.
class TrayIconEvents : public ::testing::Test {
protected:
    TrayIconEvents()
    {
        // create returns a Result holding a raw pointer; the fixture takes ownership in icon, so
        // each test's icon is deleted with the fixture.
        auto created = TTrayIcon::create(nullptr);
        EXPECT_TRUE(created.ok());
        icon.reset(created.value());
        // A mouse move reports the cursor position, so a fixed cursor makes the expected move 0
        // 40,30.
        QCursor::setPos(40, 30);
    }

    void listen(bool click, bool release)
    {
        QObject::connect(icon.get(), &TTrayIcon::doubleClicked, [this] { events << QStringLiteral("dblclick"); });
        QObject::connect(icon.get(), &TTrayIcon::mouseMoved, [this](Qt::KeyboardModifiers modifiers, QPoint at) {
            events << QStringLiteral("move %1 %2,%3").arg(int(modifiers)).arg(at.x()).arg(at.y());
        });
        QObject::connect(icon.get(), &TTrayIcon::mousePressed, [this](Qt::MouseButton b, Qt::MouseButtons s, QPoint) {
            // The button state goes through buttonName too, so a state holding only the left
            // button prints left.
            events << QStringLiteral("down %1 %2").arg(buttonName(b), buttonName(Qt::MouseButton(int(s))));
        });
        // Connecting mouseReleased stops clicked from being reported, so each test chooses which
        // of the two it listens to.
        if (click)
            QObject::connect(icon.get(), &TTrayIcon::clicked, [this] { events << QStringLiteral("click"); });
        if (release)
            QObject::connect(
                icon.get(), &TTrayIcon::mouseReleased, [this](Qt::MouseButton b, Qt::MouseButtons s, QPoint) {
                    events << QStringLiteral("up %1 %2").arg(buttonName(b), buttonName(Qt::MouseButton(int(s))));
                });
    }

    void send(std::initializer_list<M> messages)
    {
        // notify is static and finds the icon by id; each message is handled before it returns, so
        // events is complete once send returns, apart from the delayed click.
        for (M message : messages)
            TTrayIcon::notify(icon->iconId(), message);
    }

    // Lets the single-click delay pass, and a little more.
    static void waitPastDoubleClickTime()
    {
        // The extra 150 ms gives a pending single click time to fire before the test looks at
        // events.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 150);
    }

    std::unique_ptr<TTrayIcon> icon;
    QStringList events;
};

TEST_F(TrayIconEvents, SingleClickIsReportedOnceAfterTheDoubleClickTime)
{
    listen(true, false);
    QElapsedTimer elapsed;
    elapsed.start();
    send({M::LeftButtonDown, M::LeftButtonUp});
    // Button up does not report the click; the click waits out the double-click time, so at this
    // point only the press is there.
    EXPECT_EQ(events, QStringList{QStringLiteral("down left left")});

    QSignalSpy clicks(icon.get(), &TTrayIcon::clicked);
    ASSERT_TRUE(clicks.wait(5000));
    // The click comes at least 50 ms past the double-click interval, counted from the first
    // message.
    EXPECT_GE(elapsed.elapsed(), QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // Waiting once more shows that the click is reported once and not repeated.
    waitPastDoubleClickTime();
    EXPECT_EQ(events, (QStringList{QStringLiteral("down left left"), QStringLiteral("click")}));
}

TEST_F(TrayIconEvents, DoubleClickReportsOnlyTheDoubleClick)
{
    listen(true, false);
    // The double-click message cancels the click that the first up left pending; the second up is
    // not reported, because releases are not listened to here.
    send({M::LeftButtonDown, M::LeftButtonUp, M::LeftDoubleClick, M::LeftButtonUp});
    waitPastDoubleClickTime();
    EXPECT_EQ(events, (QStringList{QStringLiteral("down left left"), QStringLiteral("dblclick")}));
}

TEST_F(TrayIconEvents, AListenerOfReleasesNeverGetsClicks)
{
    listen(true, true);
    send({M::LeftButtonDown, M::LeftButtonUp});
    waitPastDoubleClickTime();
    EXPECT_EQ(events, (QStringList{QStringLiteral("down left left"), QStringLiteral("up left left")}));
}

// Each message alone, without menus: what it reports, with the button as its own shift state.
TEST_F(TrayIconEvents, EachMessageReportsItsEvent)
{
    // With no menus set, each down is reported as a press instead of opening a menu, and
    // RightDoubleClick reports nothing.
    listen(false, true);
    const struct {
        M message;
        QStringList expected;
    } cases[] = {
        {M::MouseMove, {QStringLiteral("move 0 40,30")}},
        {M::LeftButtonDown, {QStringLiteral("down left left")}},
        {M::LeftButtonUp, {QStringLiteral("up left left")}},
        {M::LeftDoubleClick, {QStringLiteral("dblclick")}},
        {M::RightButtonDown, {QStringLiteral("down right right")}},
        {M::RightButtonUp, {QStringLiteral("up right right")}},
        {M::RightDoubleClick, {}},
        {M::MiddleButtonDown, {QStringLiteral("down middle middle")}},
        {M::MiddleButtonUp, {QStringLiteral("up middle middle")}},
    };
    for (const auto &c : cases) {
        events.clear();
        send({c.message});
        EXPECT_EQ(events, c.expected) << int(c.message);
    }
}

TEST_F(TrayIconEvents, DisabledIconIgnoresEveryMessage)
{
    listen(true, true);
    icon->setEnabled(false);
    send({M::MouseMove, M::LeftButtonDown, M::LeftButtonUp, M::LeftDoubleClick, M::RightButtonDown, M::RightButtonUp,
          M::MiddleButtonDown, M::MiddleButtonUp});
    waitPastDoubleClickTime();
    // Joined with | so a failure shows every event that came through.
    EXPECT_TRUE(events.isEmpty()) << events.join(u'|').toStdString();
}

TEST_F(TrayIconEvents, DisablingForgetsAPendingClick)
{
    listen(true, false);
    // A lone up leaves a pending click; disabling drops it, so enabling again does not bring it
    // back.
    send({M::LeftButtonUp});
    icon->setEnabled(false);
    icon->setEnabled(true);
    waitPastDoubleClickTime();
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(TrayIconEvents, MessagesForAnotherIdAreIgnored)
{
    listen(true, true);
    // An id 1000 above this icon's belongs to no icon created in this test.
    TTrayIcon::notify(icon->iconId() + 1000, M::LeftButtonDown);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(TrayIconEvents, ButtonDownPopsUpThatButtonsMenuWhileAutoPopupIsOn)
{
    listen(false, false);
    QMenu left, right;
    left.addAction(QStringLiteral("L"));
    right.addAction(QStringLiteral("R"));
    icon->setLbPopupMenu(&left);
    icon->setRbPopupMenu(&right);

    // Auto-popup is on from the start, so a down on a button whose menu is set opens only that
    // menu and is not reported as a press.
    send({M::RightButtonDown});
    EXPECT_TRUE(right.isVisible());
    EXPECT_FALSE(left.isVisible());
    right.hide();
    send({M::LeftButtonDown});
    EXPECT_TRUE(left.isVisible());
    left.hide();
    EXPECT_TRUE(events.isEmpty());

    // With auto-popup off the menus stay closed and both downs are reported instead.
    icon->setAutoPopup(false);
    send({M::LeftButtonDown, M::RightButtonDown});
    EXPECT_FALSE(left.isVisible());
    EXPECT_FALSE(right.isVisible());
    EXPECT_EQ(events, (QStringList{QStringLiteral("down left left"), QStringLiteral("down right right")}));
}

TEST_F(TrayIconEvents, ADestroyedMenuIsForgotten)
{
    listen(false, false);
    auto menu = std::make_unique<QMenu>();
    icon->setLbPopupMenu(menu.get());
    // Deleting the menu clears the icon's pointer to it, so the next left down is reported as a
    // press.
    menu.reset();
    EXPECT_EQ(icon->lbPopupMenu(), nullptr);
    send({M::LeftButtonDown});
    EXPECT_EQ(events, QStringList{QStringLiteral("down left left")});
}

// Qt's activations are whole clicks: each is the way down and up of its button.
TEST_F(TrayIconEvents, QtActivationsBecomeButtonMessages)
{
    listen(false, true);
    // The QSystemTrayIcon is a child object of the TTrayIcon, and emitting its activated signal
    // directly lets the test drive the conversion without a real tray.
    auto *tray = icon->findChild<QSystemTrayIcon *>();
    ASSERT_NE(tray, nullptr);
    Q_EMIT tray->activated(QSystemTrayIcon::Trigger);
    Q_EMIT tray->activated(QSystemTrayIcon::DoubleClick);
    Q_EMIT tray->activated(QSystemTrayIcon::Context);
    Q_EMIT tray->activated(QSystemTrayIcon::MiddleClick);
    // Trigger becomes a left down and up, DoubleClick becomes a double click and a left up,
    // Context becomes a right down and up, and MiddleClick becomes a middle down and up.
    EXPECT_EQ(events, (QStringList{QStringLiteral("down left left"), QStringLiteral("up left left"),
                                   QStringLiteral("dblclick"), QStringLiteral("up left left"),
                                   QStringLiteral("down right right"), QStringLiteral("up right right"),
                                   QStringLiteral("down middle middle"), QStringLiteral("up middle middle")}));
}

TEST(TrayIcon, StartsAsDescribedAndCutsItsTip)
{
    std::unique_ptr<TTrayIcon> icon(TTrayIcon::create(nullptr).value());
    EXPECT_TRUE(icon->autoPopup());
    EXPECT_TRUE(icon->enabled());
    EXPECT_TRUE(icon->icon().isNull());
    EXPECT_EQ(icon->tipHelp(), QStringLiteral("TipHelp"));
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(icon->added());

    icon->setTipHelp(QString(70, QChar(u'印')));
    // A 70-character tip is cut to its first 62 characters.
    EXPECT_EQ(icon->tipHelp(), QString(62, QChar(u'印')));
}

TEST(TrayIcon, StaysHiddenWithoutAPicture)
{
    std::unique_ptr<TTrayIcon> icon(TTrayIcon::create(nullptr).value());
    // Asking to show an icon that has no picture still succeeds, but the icon is neither visible
    // nor added.
    EXPECT_TRUE(icon->setVisible(true).ok());
    EXPECT_FALSE(icon->visible());
    EXPECT_FALSE(icon->added());
}

// The offscreen platform has no tray: the icon is wanted but cannot be registered.
TEST(TrayIcon, ShowingWithoutATrayFailsWithTheMessage)
{
    std::unique_ptr<TTrayIcon> icon(TTrayIcon::create(nullptr).value());
    icon->setIcon(somePicture());
    const Status shown = icon->setVisible(true);
    ASSERT_FALSE(shown.ok());
    EXPECT_EQ(shown.error().message, QStringLiteral("タスクトレイにアイコンを登録できません。"));
    // visible keeps what was asked for, while added stays false because registration failed.
    EXPECT_TRUE(icon->visible());
    EXPECT_FALSE(icon->added());

    // Clearing the picture turns visible off again.
    icon->setIcon(QIcon());
    EXPECT_FALSE(icon->visible());
}

TEST(TrayIcon, IdsFollowTheLastIconAndStopAtAHundred)
{
    std::vector<std::unique_ptr<TTrayIcon>> icons;
    // Ids are given from 1 in creation order, so icon i gets i + 1, up to kMaxIcons.
    for (int i = 0; i < TTrayIcon::kMaxIcons; ++i) {
        auto created = TTrayIcon::create(nullptr);
        ASSERT_TRUE(created.ok()) << i;
        icons.emplace_back(created.value());
        EXPECT_EQ(icons.back()->iconId(), i + 1);
    }
    const auto refused = TTrayIcon::create(nullptr);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().message, QStringLiteral("タスクトレイにアイコンを登録できません。"));

    // Freeing the first makes room; the new one follows the last, so no ID is used twice.
    icons.erase(icons.begin());
    auto next = TTrayIcon::create(nullptr);
    ASSERT_TRUE(next.ok());
    // Deleting the first icon frees a slot, but the new id is kMaxIcons + 1 instead of id 1 being
    // used again.
    EXPECT_EQ(next.value()->iconId(), TTrayIcon::kMaxIcons + 1);
    // The Result gives a raw pointer, so this icon is deleted by hand; the vector frees the rest.
    delete next.value();
}

} // namespace
} // namespace orvane::test
