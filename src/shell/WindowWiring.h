#pragma once

#include "shell/EditingHost.h"
#include "shell/NameLock.h"

#include <functional>

class QAction;
class QLabel;
class QWidget;

namespace orvane {

class ClipboardTransfer;
class ClipStampCommands;
class Clock;
class MonthNames;
class RenderPipeline;
class PasswordCodec;
struct MainMenuForm;
struct OrvaneMainForm;

// The output-format commands: the bitmap and metafile items and the toggle (its button, a
// double click on the format panel; the format's status panel calls toggleOutputFormat itself).
void wireOutputFormat(const EditingWiring &w, const OrvaneMainForm &f);
void toggleOutputFormat(const EditingWiring &w);

// The clipboard transfer (its button, Enter in the output-size box, a double click on the
// preview), the output-size box and the two clipboard-clear items (the state menu's and the
// preview's pop-up menu's).
void wireTransfer(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer);
// The transfer of the active kind, as its button runs it.
void transferToClipboard(const EditingWiring &w, ClipboardTransfer &transfer);

// The tray icon's menus: restore, the output-format toggle, the transfer of each kind (its
// tab made active first), and the items that run a main-menu command (open, version, exit).
void wireTrayMenus(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer,
                   const std::function<void()> &restore);

// The era dialog from its item: OK takes the era settings, sets today's date text, redraws
// the date stamp when its tab is active and marks the document changed.
void wireEraDialog(const EditingWiring &w, QAction *item, const Clock &clock, const MonthNames &months,
                   QWidget *parent);
// The tilt dialog from its item: each new value is previewed at once without marking the
// document changed; OK keeps the values, Cancel puts back exactly what the document held;
// either way the active stamp is drawn again.
void wireTiltDialog(const EditingWiring &w, QAction *item, QWidget *parent);

// The commands on the preview picture (their buttons, the file menu's item and the
// preview's pop-up menu): image export, background picture and its clearing, the output
// size check; the pop-up menu opening on a right click.
void wirePictureCommands(const EditingWiring &w, const OrvaneMainForm &f, const RenderPipeline &pipeline,
                         ClipboardTransfer &transfer);
// The clip stamp's import and clear buttons.
void wireClipStamp(const EditingWiring &w, const OrvaneMainForm &f, ClipStampCommands &commands);

// The password items: the file's and the start-up password (setpass, stpass), the name
// lock (OptLock) and the transfer check (clippasschk). Their dialogs open over window.
void wireProtection(const EditingWiring &w, const MainMenuForm &menu, QWidget *window, const PasswordCodec &codec,
                    NameLock &nameLock);
// The name lock's dialogs, opened over window.
NameLock::Dialogs nameLockDialogs(const EditingWiring &w, QWidget *window, const PasswordCodec &codec);

// The viewer items: the transfer log (logview), the manual (readme1), the history (tp1),
// and the version box (About1) with the program's own icon, which iconLabel keeps.
void wireViewers(const EditingWiring &w, const MainMenuForm &menu, QWidget *window, const QLabel *iconLabel);

} // namespace orvane
