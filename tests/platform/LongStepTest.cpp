#include "platform/ui/LongStep.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace orvane {
namespace {

// Waits on the worker for the window's thread to set flag; false when it never does.
bool awaited(const std::atomic<bool> &flag)
{
    QDeadlineTimer deadline(10000);
    while (!flag && !deadline.hasExpired())
        QThread::msleep(5);
    return flag;
}

// The step runs off the window's thread, which goes on handling its events (a timer here,
// paints in the window) and shows the wait cursor once the step is long; afterwards the
// cursor is back and the step's result is there.
TEST(LongStep, WindowThreadKeepsRunningAndShowsTheWaitCursorWhileTheStepRuns)
{
    std::atomic<bool> timerRan = false;
    std::atomic<bool> waitCursorShown = false;
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    QTimer cursorWatch;
    QObject::connect(&cursorWatch, &QTimer::timeout, [&waitCursorShown] {
        const QCursor *cursor = QGuiApplication::overrideCursor();
        if (cursor && cursor->shape() == Qt::WaitCursor)
            waitCursorShown = true;
    });
    cursorWatch.start(20);

    Qt::HANDLE stepThread = nullptr;
    bool sawTimer = false;
    bool sawCursor = false;
    runLongStep([&] {
        stepThread = QThread::currentThreadId();
        sawTimer = awaited(timerRan);
        sawCursor = awaited(waitCursorShown);
    });

    EXPECT_NE(stepThread, QThread::currentThreadId());
    EXPECT_TRUE(sawTimer);
    EXPECT_TRUE(sawCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace orvane
