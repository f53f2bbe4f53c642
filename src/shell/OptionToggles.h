#pragma once

#include "platform/PreferenceTable.h"
#include "shell/OptionStates.h"

#include <QObject>

#include <array>
#include <functional>

class QAction;

namespace orvane {

class PreferenceStore;
class UserInteraction;
struct MainMenuForm;

// The per-user toggles of the "状態設定(&J)" menu. A click flips the item's check mark,
// stores "1" or "0" and updates the held state; none redraws. Turning off the last of the
// two icons first tells how the window comes back. The tray icon's toggle shows or hides
// it at once through showTrayIcon (byUser: a click, not the start).
class OptionToggles : public QObject {
    Q_OBJECT

public:
    OptionToggles(const MainMenuForm &menu, OptionStates &states, PreferenceStore &preferences, UserInteraction &ui,
                  std::function<void(bool on, bool byUser)> showTrayIcon, QObject *parent);

    // At start: the held states from the store, each "on" applied through its toggle from
    // the off state; start-with-last-file only takes its check mark.
    void applyStored();

private:
    struct Toggle {
        QAction *item;
        Preference value;
        bool OptionStates::*state;
    };
    void toggled(const Toggle &toggle);

    std::array<Toggle, 6> m_toggles;
    OptionStates &m_states;
    PreferenceStore &m_preferences;
    UserInteraction &m_ui;
    std::function<void(bool, bool)> m_showTrayIcon;
    bool m_applyingStored = false;
};

} // namespace orvane
