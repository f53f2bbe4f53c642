/*
 * Hides or minimises the main window according to the held taskbar and tray options, and brings it
 * back. The constructor installs an event filter so a minimise by the window manager makes the
 * same hide-or-stay choice as a call to minimise(). The options are held by reference, so a later
 * menu toggle counts from the next minimise on.
 */
#include "shell/MinimiseRestore.h"

#include "shell/OptionStates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace orvane {

MinimiseRestore::MinimiseRestore(QWidget *window, const OptionStates &options, std::function<bool()> trayShowsIcon)
    : QObject(window), m_window(window), m_options(options), m_trayShowsIcon(std::move(trayShowsIcon))
{
    window->installEventFilter(this);
}

bool MinimiseRestore::hidesWhenMinimised() const
{
    // Example: with the taskbar icon off and the tray icon off the window hides; with the tray
    // icon on but no tray, m_trayShowsIcon() returns false and it stays minimised.
    if (m_options.taskbarIcon)
        return false;
    return !m_options.trayIcon || m_trayShowsIcon();
}

void MinimiseRestore::minimise()
{
    if (hidesWhenMinimised())
        m_window->hide();
    else
        m_window->showMinimized();
}

void MinimiseRestore::restore()
{
    // A window hidden from the minimised state keeps that state, so it is cleared first to come
    // back normal.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->show();
    const QRect frame = m_window->frameGeometry();
    // A window whose centre lies on no screen is centred on the primary screen's free area.
    if (!QGuiApplication::screenAt(frame.center())) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        m_window->move(screen.center() - QPoint(frame.width() / 2, frame.height() / 2));
    }
    m_window->raise();
    m_window->activateWindow();
    m_window->update();
}

// The user's minimise: the window manager has minimised the window already.
bool MinimiseRestore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange && m_window->isMinimized() &&
        hidesWhenMinimised())
        QTimer::singleShot(0, m_window, [this] {
            if (m_window->isMinimized())
                m_window->hide();
        });
    return QObject::eventFilter(watched, event);
}

} // namespace orvane
