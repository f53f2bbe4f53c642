// A second start while the start-up password is asked raises the prompt. (Without a window
// manager the X server ignores Qt's focus request, so only the stacking is checked here.)
#include "platform/ui/SingleInstanceLock.h"
#include "protection/PasswordCodec.h"
#include "protection/ui/TInPass.h"
#include "shell/WindowProgram.h"
#include "support/Child.h"
#include "support/Modal.h"
#include "support/ScriptedUserInteraction.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Outside X clients, as a second program would be: xdotool raises a window, xwininfo
// lists the top-level windows from the top of the stack down.
void raiseWindow(const QWidget &window)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowraise"), QString::number(window.winId())});
}
bool above(const QWidget &upper, const QWidget &lower)
{
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    xwininfo.waitForFinished(5000);
    const QString tree = QString::fromLatin1(xwininfo.readAllStandardOutput());
    const auto position = [&tree](const QWidget &window) {
        return tree.indexOf(QStringLiteral("0x%1 ").arg(window.winId(), 0, 16));
    };
    return position(upper) >= 0 && position(upper) < position(lower);
}

TEST(SecondStart, WhileTheStartUpPromptIsOpenItComesToTheFront)
{
    const QString name = QStringLiteral("OrvaneTest-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstanceLock first(name);
    ASSERT_TRUE(first.acquire());
    QObject::connect(&first, &SingleInstanceLock::activationRequested, &first, [] { bringInstanceToFront(nullptr); });

    QWidget other;
    other.setGeometry(0, 0, 600, 400);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    ScriptedUserInteraction ui;
    TInPass prompt(ui, TInPass::Mode::StartUp, PasswordCodec(1).Protect(QStringLiteral("go")).value());
    bool raised = false;
    onNextModal([&](QWidget &dialog) {
        raiseWindow(other);
        if (QTest::qWaitFor([&] { return above(other, dialog); }, 2000)) {
            SingleInstanceLock second(name);
            EXPECT_FALSE(second.acquire());
            raised = QTest::qWaitFor([&] { return above(dialog, other); }, 2000);
        } else {
            ADD_FAILURE() << "the other window could not be raised";
        }
        QTest::mouseClick(child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
    });
    EXPECT_EQ(prompt.exec(), QDialog::Rejected);
    EXPECT_TRUE(raised);
}

} // namespace
} // namespace orvane::test
