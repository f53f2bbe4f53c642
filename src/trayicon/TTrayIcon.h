#pragma once

#include "platform/Result.h"

#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

class QTimer;

namespace orvane {

// The mouse messages of a notification-area icon, numbered as the icon's event table has them.
enum class TrayMessage : int {
    MouseMove = 512,
    LeftButtonDown = 513,
    LeftButtonUp = 514,
    LeftDoubleClick = 515,
    RightButtonDown = 516,
    RightButtonUp = 517,
    RightDoubleClick = 518,
    MiddleButtonDown = 519,
    MiddleButtonUp = 520,
};

// An icon with a tool tip in the notification area, on QSystemTrayIcon. A button-down
// pops up the menu of that button; a single left click is reported only once a double
// click can no longer follow, so a double click reports only doubleClicked.
//
// Qt reports no pointer moves over a tray icon, so mouseMoved fires only for a
// MouseMove message handed to notify().
class TTrayIcon : public QObject {
    Q_OBJECT

public:
    // At most this many icons exist at a time.
    static constexpr int kMaxIcons = 100;
    // The tool tip keeps this many characters.
    static constexpr int kMaxTipLength = 62;

    // A new icon with the next free ID; fails with "タスクトレイにアイコンを登録できません。"
    // when kMaxIcons icons exist. The owner deletes it.
    static Result<TTrayIcon *> create(QObject *owner);
    ~TTrayIcon() override;

    int iconId() const { return m_iconId; }
    // True while the icon is registered with a tray.
    bool added() const { return m_added; }

    bool autoPopup() const { return m_autoPopup; }
    void setAutoPopup(bool on) { m_autoPopup = on; }

    // Notifications are acted on only while enabled.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);

    const QIcon &icon() const { return m_icon; }
    // A null icon empties the picture and takes the icon out of the tray.
    void setIcon(const QIcon &icon);

    QString tipHelp() const { return m_tipHelp; }
    // Keeps the first kMaxTipLength characters.
    void setTipHelp(const QString &tip);

    // Menus are referenced, not owned; a menu that is destroyed is forgotten.
    QMenu *lbPopupMenu() const { return m_lbPopupMenu; }
    void setLbPopupMenu(QMenu *menu) { m_lbPopupMenu = menu; }
    QMenu *rbPopupMenu() const { return m_rbPopupMenu; }
    void setRbPopupMenu(QMenu *menu) { m_rbPopupMenu = menu; }

    // The icon is wanted in the tray. It becomes visible only while it has a picture;
    // showing it fails with "タスクトレイにアイコンを登録できません。" when there is no tray
    // to show it in (it then appears once a tray starts).
    bool visible() const { return m_visible; }
    Status setVisible(bool on);

    // Where the icon is on the screen; empty when the platform does not tell.
    QRect geometry() const { return m_tray->geometry(); }

    // One mouse message for the icon with this ID; an ID of no icon is ignored.
    static void notify(int iconId, TrayMessage message);

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void mouseMoved(Qt::KeyboardModifiers modifiers, QPoint position);
    // buttons: the button alone, as the shift state of a button message.
    void mousePressed(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint position);
    void mouseReleased(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint position);

private:
    TTrayIcon(int iconId, QObject *owner);

    void handle(TrayMessage message);
    void buttonDown(Qt::MouseButton button, QMenu *menu, QPoint position);
    void buttonUp(Qt::MouseButton button, QPoint position);
    void leftButtonUp(QPoint position);
    void singleClickEnded();
    void activated(QSystemTrayIcon::ActivationReason reason);
    void refreshTray();
    Status add();
    void remove();

    QSystemTrayIcon *m_tray;
    QTimer *m_singleClick;
    QPointer<QMenu> m_lbPopupMenu;
    QPointer<QMenu> m_rbPopupMenu;
    QIcon m_icon;
    QString m_tipHelp = QStringLiteral("TipHelp");
    int m_iconId;
    bool m_autoPopup = true;
    bool m_enabled = true;
    bool m_visible = false;
    bool m_added = false;
    bool m_clickPending = false;
};

} // namespace orvane
