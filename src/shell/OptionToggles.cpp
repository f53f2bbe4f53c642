/*
 * Keeps six per-user options in step across three places: their menu check marks, the held
 * OptionStates and the preference store. Each Toggle row ties a menu item to a Preference key and
 * to a member pointer into OptionStates. The constructor routes every item's triggered signal to
 * toggled(). applyStored replays the stored "on" values through trigger(), so they take the same
 * path as a click, while m_applyingStored tells showTrayIcon that the change is not by the user.
 */
#include "shell/OptionToggles.h"

#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"
#include "shell/MainMenuForm.h"

#include <QAction>
#include <QSignalBlocker>

namespace orvane {

OptionToggles::OptionToggles(const MainMenuForm &menu, OptionStates &states, PreferenceStore &preferences,
                             UserInteraction &ui, std::function<void(bool, bool)> showTrayIcon, QObject *parent)
    : QObject(parent),
      m_toggles{{
          {menu.startMinimisedItem, Preference::IconStart, &OptionStates::startMinimised},
          {menu.taskbarIconItem, Preference::IconDisp, &OptionStates::taskbarIcon},
          {menu.trayIconItem, Preference::TrayDisp, &OptionStates::trayIcon},
          {menu.defaultStartItem, Preference::DefaultStart, &OptionStates::defaultStart},
          {menu.minimiseAfterTransferItem, Preference::IconAfterClip, &OptionStates::minimiseAfterTransfer},
          {menu.hintsItem, Preference::PointDisp, &OptionStates::hints},
      }},
      m_states(states),
      m_preferences(preferences),
      m_ui(ui),
      m_showTrayIcon(std::move(showTrayIcon))
{
    // Each lambda holds its own copy of the row, so it does not depend on the loop variable.
    for (const Toggle &toggle : m_toggles)
        connect(toggle.item, &QAction::triggered, this, [this, toggle] { toggled(toggle); });
}

void OptionToggles::applyStored()
{
    for (const Toggle &toggle : m_toggles) {
        // Everything is set off first, so each trigger() below turns its item on just as a click
        // from the off state would.
        m_states.*toggle.state = false;
        toggle.item->setChecked(false);
    }
    m_applyingStored = true;
    for (const Toggle &toggle : m_toggles) {
        if (!m_preferences.isOn(toggle.value))
            continue;
        // Start-with-last-file takes only its state and check mark; toggled() is not run, so
        // nothing is written back.
        if (toggle.value == Preference::DefaultStart) {
            m_states.defaultStart = true;
            toggle.item->setChecked(true);
        } else {
            // Through toggled() this also writes the same on value back to the store.
            toggle.item->trigger();
        }
    }
    m_applyingStored = false;
}

void OptionToggles::toggled(const Toggle &toggle)
{
    const bool on = toggle.item->isChecked();
    // Example: with the taskbar icon off, unchecking the tray icon leaves no icon, so the message
    // is shown; the change still goes through afterwards.
    const bool lastIcon = (toggle.value == Preference::IconDisp && !m_states.trayIcon) ||
                          (toggle.value == Preference::TrayDisp && !m_states.taskbarIcon);
    if (!on && lastIcon) {
        m_ui.beep();
        m_ui.plainBox(QStringLiteral("状態セット"),
                      QStringLiteral("タスクバー＆トレイにアイコンが無い状態で\r\n"
                                     "ウィンドウを元のサイズに戻したい場合には\r\n"
                                     "Orvane.exe をもう一度実行して下さい。"),
                      MessageButtons::Ok);
    }
    m_preferences.setOn(toggle.value, on);
    m_states.*toggle.state = on;
    // During applyStored byUser is false; after a click it is true.
    if (toggle.value == Preference::TrayDisp)
        m_showTrayIcon(on, !m_applyingStored);
}

} // namespace orvane
