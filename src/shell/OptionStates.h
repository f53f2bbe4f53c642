#pragma once

namespace orvane {

// The per-user options the main window holds for the run, read once at start, each shown
// by the check mark of its item of the "状態設定(&J)" menu. Before the stored options are
// applied at start only the tray icon and the one-point hints are on.
struct OptionStates {
    bool startMinimised = false;
    bool taskbarIcon = false;
    bool trayIcon = true;
    bool defaultStart = true;
    bool minimiseAfterTransfer = false;
    bool hints = true;
};

} // namespace orvane
