#pragma once

#include <QString>

namespace orvane {

// The per-user options the main window holds for the run, each shown by the check mark of
// its item of the "状態設定(&J)" menu. Before the stored options are applied at start: the
// tray icon on, everything else off except the one-point hints.
struct OptionStates {
    bool startMinimised = false;
    // Held as the text last read or written; on only when it is "1".
    QString taskbarIcon = QStringLiteral("0");
    bool trayIcon = true;
    bool defaultStart = true;
    bool minimiseAfterTransfer = false;
    // Held as "1" or "0" and tested as such.
    QString hints = QStringLiteral("1");

    bool taskbarIconOn() const { return taskbarIcon == QLatin1String("1"); }
    bool hintsOn() const { return hints == QLatin1String("1"); }
};

} // namespace orvane
