/*
 * Runs a function on its own QThread while a local event loop keeps painting but holds back user
 * input, and adds a wait cursor once the timer fires.
 */
#include "platform/ui/LongStep.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

#include <memory>

namespace orvane {
namespace {

constexpr int kWaitCursorAfterMs = 500;

} // namespace

void runLongStep(const std::function<void()> &step)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create(step));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    bool cursorShown = false;
    QTimer waitCursor;
    waitCursor.setSingleShot(true);
    QObject::connect(&waitCursor, &QTimer::timeout, &loop, [&cursorShown] {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        cursorShown = true;
    });
    waitCursor.start(kWaitCursorAfterMs);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop quits on finished, which the thread emits while it is still ending; waiting makes
    // sure it has stopped before the unique_ptr destroys it.
    worker->wait();
    if (cursorShown)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace orvane
