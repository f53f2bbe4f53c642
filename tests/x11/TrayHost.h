#pragma once

#include "trayicon/TTrayIcon.h"

#include <QProcess>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {

// A real tray (trayer) at the screen's top left for the tests of a suite, and xdotool's
// clicks on an icon docked in it.
class TrayHost : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_tray = new QProcess;
        s_tray->start(QStringLiteral("trayer"),
                      {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
                       QStringLiteral("left"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
                       QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
                       QStringLiteral("32"), QStringLiteral("--SetDockType"), QStringLiteral("false")});
        s_tray->waitForStarted();
    }

    static void TearDownTestSuite()
    {
        s_tray->terminate();
        s_tray->waitForFinished();
        delete s_tray;
        s_tray = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000))
            << "trayer did not start";
    }

    static void xdotool(const QStringList &arguments)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(u' ').toStdString();
    }

    // True once the icon sits in the tray (and a moment has passed for its first paint).
    static bool waitDocked(const TTrayIcon &icon)
    {
        const bool docked =
            QTest::qWaitFor([&icon] { return icon.geometry().isValid() && icon.geometry().x() >= 0; }, 10000);
        QTest::qWait(200);
        return docked;
    }

    // Clicks the middle of the icon: count 2 is a double click.
    static void clickIcon(const TTrayIcon &icon, int button, int count = 1)
    {
        const QPoint centre = icon.geometry().center();
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
                 QStringLiteral("60"), QString::number(button)});
    }

private:
    static inline QProcess *s_tray = nullptr;
};

} // namespace orvane::test
