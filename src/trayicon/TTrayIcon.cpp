/*
 * Puts an icon with a tool tip in the notification area through QSystemTrayIcon and turns Qt's
 * click reports into per-button mouse signals. A file-wide list of live icons gives each new icon
 * its ID and lets the static notify route a message to the icon with that ID. activated turns each
 * Qt activation into a down and an up message sent through notify. handle then pops up a menu or
 * emits a signal. A single left click waits on a timer for the double-click time, so a double
 * click cancels it.
 */
#include "trayicon/TTrayIcon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace orvane {
namespace {

const QString kCannotRegister = QStringLiteral("タスクトレイにアイコンを登録できません。");

// Every icon that exists, in the order of creation; the last holds the highest ID.
std::vector<TTrayIcon *> &iconList()
{
    // The constructor appends and the destructor erases, so the list holds exactly the live icons.
    static std::vector<TTrayIcon *> icons;
    return icons;
}

} // namespace

Result<TTrayIcon *> TTrayIcon::create(QObject *owner)
{
    const std::vector<TTrayIcon *> &icons = iconList();
    if (icons.size() >= static_cast<std::size_t>(kMaxIcons))
        return Error::failed(kCannotRegister);
    // IDs are one above the newest icon's: with icons 1, 2, 3, destroying 3 lets the next one
    // reuse 3, while destroying only 2 gives 4.
    return new TTrayIcon(icons.empty() ? 1 : icons.back()->iconId() + 1, owner);
}

TTrayIcon::TTrayIcon(int iconId, QObject *owner)
    : QObject(owner), m_tray(new QSystemTrayIcon(this)), m_singleClick(new QTimer(this)), m_iconId(iconId)
{
    iconList().push_back(this);
    // The timer fires once per pending click.
    m_singleClick->setSingleShot(true);
    m_singleClick->setTimerType(Qt::PreciseTimer);
    connect(m_singleClick, &QTimer::timeout, this, &TTrayIcon::singleClickEnded);
    connect(m_tray, &QSystemTrayIcon::activated, this, &TTrayIcon::activated);
}

TTrayIcon::~TTrayIcon()
{
    // Hiding first and then leaving the list stops any later notify for this ID from reaching the
    // destroyed object.
    remove();
    std::erase(iconList(), this);
}

void TTrayIcon::setEnabled(bool on)
{
    m_enabled = on;
    // Dropping the pending click stops singleClickEnded from reporting it.
    if (!on)
        m_clickPending = false;
}

void TTrayIcon::setIcon(const QIcon &icon)
{
    m_icon = icon;
    // A null icon also clears the visibility wish, so a later setIcon with a picture does not show
    // the icon again until setVisible(true).
    if (icon.isNull()) {
        m_visible = false;
        remove();
        return;
    }
    if (m_added)
        refreshTray();
}

void TTrayIcon::setTipHelp(const QString &tip)
{
    // Truncated before the comparison, so setting a longer text with the same first 62 characters
    // does not refresh the tray.
    const QString kept = tip.left(kMaxTipLength);
    if (kept == m_tipHelp)
        return;
    m_tipHelp = kept;
    if (m_added)
        refreshTray();
}

Status TTrayIcon::setVisible(bool on)
{
    if (on == m_visible)
        return {};
    // Asking to show while there is no picture leaves m_visible false and succeeds without adding
    // anything.
    m_visible = on && !m_icon.isNull();
    if (m_visible)
        return add();
    remove();
    return {};
}

void TTrayIcon::refreshTray()
{
    m_tray->setIcon(m_icon);
    m_tray->setToolTip(m_tipHelp);
}

Status TTrayIcon::add()
{
    refreshTray();
    // Shown even without a tray: Qt docks the icon when one starts.
    m_tray->show();
    // The icon stays shown, but m_added stays false, so setIcon and setTipHelp do not refresh it
    // until add succeeds.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return Error::failed(kCannotRegister);
    m_added = true;
    return {};
}

void TTrayIcon::remove()
{
    m_tray->hide();
    m_added = false;
}

void TTrayIcon::notify(int iconId, TrayMessage message)
{
    const std::vector<TTrayIcon *> &icons = iconList();
    // Linear search by ID; an unknown ID does nothing.
    const auto found =
        std::find_if(icons.begin(), icons.end(), [iconId](const TTrayIcon *icon) { return icon->iconId() == iconId; });
    if (found != icons.end())
        (*found)->handle(message);
}

// Qt reports whole clicks: each becomes the messages of the button's way down and up.
void TTrayIcon::activated(QSystemTrayIcon::ActivationReason reason)
{
    const auto deliver = [this](TrayMessage first, TrayMessage second) {
        // A slot reacting to the first message may delete this icon; the guard stops the second
        // message, and the read of m_iconId, after that.
        const QPointer<TTrayIcon> alive(this);
        notify(m_iconId, first);
        if (alive)
            notify(m_iconId, second);
    };
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        deliver(TrayMessage::LeftButtonDown, TrayMessage::LeftButtonUp);
        break;
    case QSystemTrayIcon::DoubleClick:
        // The up message after LeftDoubleClick finds m_clickPending set by it, so it cancels any
        // click started by the first press and no clicked follows.
        deliver(TrayMessage::LeftDoubleClick, TrayMessage::LeftButtonUp);
        break;
    case QSystemTrayIcon::Context:
        deliver(TrayMessage::RightButtonDown, TrayMessage::RightButtonUp);
        break;
    case QSystemTrayIcon::MiddleClick:
        deliver(TrayMessage::MiddleButtonDown, TrayMessage::MiddleButtonUp);
        break;
    case QSystemTrayIcon::Unknown:
        break;
    }
}

void TTrayIcon::handle(TrayMessage message)
{
    if (!m_enabled)
        return;
    // Qt gives no position with an activation, so the cursor position at handling time is used.
    const QPoint position = QCursor::pos();
    switch (message) {
    case TrayMessage::MouseMove:
        Q_EMIT mouseMoved(Qt::NoModifier, position);
        break;
    case TrayMessage::LeftButtonDown:
        buttonDown(Qt::LeftButton, m_lbPopupMenu, position);
        break;
    case TrayMessage::LeftButtonUp:
        leftButtonUp(position);
        break;
    case TrayMessage::LeftDoubleClick:
        m_clickPending = true;
        Q_EMIT doubleClicked();
        break;
    case TrayMessage::RightButtonDown:
        buttonDown(Qt::RightButton, m_rbPopupMenu, position);
        break;
    case TrayMessage::RightButtonUp:
        buttonUp(Qt::RightButton, position);
        break;
    case TrayMessage::RightDoubleClick:
        break;
    case TrayMessage::MiddleButtonDown:
        Q_EMIT mousePressed(Qt::MiddleButton, Qt::MiddleButton, position);
        break;
    case TrayMessage::MiddleButtonUp:
        buttonUp(Qt::MiddleButton, position);
        break;
    }
}

void TTrayIcon::buttonDown(Qt::MouseButton button, QMenu *menu, QPoint position)
{
    // The QPointer member converts to null once its menu is destroyed, so a press then falls back
    // to mousePressed.
    if (menu && m_autoPopup)
        menu->popup(position);
    else
        Q_EMIT mousePressed(button, button, position);
}

void TTrayIcon::buttonUp(Qt::MouseButton button, QPoint position)
{
    Q_EMIT mouseReleased(button, button, position);
}

// A left button-up is a release for a listener of releases, else the end of a click,
// reported once the double-click time has passed without a second click.
void TTrayIcon::leftButtonUp(QPoint position)
{
    // With a release listener connected, left presses are reported as down and up only, and
    // clicked never fires.
    if (isSignalConnected(QMetaMethod::fromSignal(&TTrayIcon::mouseReleased))) {
        buttonUp(Qt::LeftButton, position);
        return;
    }
    // A second button-up within the double-click time, or nobody listening: no click.
    if (m_clickPending || !isSignalConnected(QMetaMethod::fromSignal(&TTrayIcon::clicked))) {
        m_clickPending = false;
        return;
    }
    m_clickPending = true;
    // The extra 50 ms lets a second click arrive after the double-click interval itself has
    // elapsed.
    m_singleClick->start(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
}

void TTrayIcon::singleClickEnded()
{
    // The check is repeated because the clicked listener may have been disconnected while the
    // timer ran.
    const bool report = m_clickPending && isSignalConnected(QMetaMethod::fromSignal(&TTrayIcon::clicked));
    m_clickPending = false;
    if (report)
        Q_EMIT clicked();
}

} // namespace orvane
