#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace orvane {

struct OptionStates;

// Minimise and restore of the main window. Every minimise (the user's, the one at start,
// the one after a transfer) takes one path: without a taskbar icon the window hides, so
// only the tray icon (or a second start) brings it back; with one it just minimises. A
// window whose tray icon is wanted but has no tray to show in keeps its taskbar entry, so
// it is never lost. Restore brings it back normal, in front and on a screen.
class MinimiseRestore : public QObject {
    Q_OBJECT

public:
    // trayShowsIcon: whether the tray icon is shown in a tray now.
    MinimiseRestore(QWidget *window, const OptionStates &options, std::function<bool()> trayShowsIcon);

    void minimise();
    void restore();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool hidesWhenMinimised() const;

    QWidget *m_window;
    const OptionStates &m_options;
    std::function<bool()> m_trayShowsIcon;
};

} // namespace orvane
