/*
 * Connects the tray menus' actions. Both restore items call the given callback, the format toggle
 * calls toggleOutputFormat, each transfer item makes its kind active, redraws and transfers, and
 * the open, version and exit items forward to main-menu actions while mirroring their enabled
 * state.
 */
#include "shell/OrvaneMainForm.h"
#include "shell/WindowWiring.h"

#include <QAction>

namespace orvane {

void wireTrayMenus(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer,
                   const std::function<void()> &restore)
{
    const TrayMenuForm &tray = f.tray;
    for (QAction *item : {tray.restoreItem, tray.restoreItem2})
        QObject::connect(item, &QAction::triggered, w.context, restore);
    QObject::connect(tray.formatToggleItem, &QAction::triggered, w.context, [w] { toggleOutputFormat(w); });
    for (int kind = 0; kind < kStampKindCount; ++kind) {
        QObject::connect(tray.transferItems[kind], &QAction::triggered, w.context, [w, kind, &transfer] {
            w.doc.activeKind = static_cast<StampKind>(kind);
            // The newly active stamp is drawn before the transfer starts.
            w.host.redrawActive();
            transferToClipboard(w, transfer);
        });
    }
    // These run the main menu's command, and are available exactly when it is.
    const auto runs = [](QAction *item, QAction *command) {
        QObject::connect(item, &QAction::triggered, command, &QAction::trigger);
        // The current state is copied once; enabledChanged keeps it in step afterwards, and using
        // command as context ends the forwarding when command is destroyed.
        item->setEnabled(command->isEnabled());
        QObject::connect(command, &QAction::enabledChanged, item, &QAction::setEnabled);
    };
    runs(tray.openItem, f.menu.openItem);
    runs(tray.versionItem, f.menu.versionItem);
    runs(tray.exitItem, f.menu.exitItem);
    // Both exit items forward to the same main-menu exit action.
    runs(tray.exitItem2, f.menu.exitItem);
}

} // namespace orvane
