#pragma once

#include "document/StampDocument.h"
#include "shell/DocumentCommands.h"

class QObject;

namespace orvane {

class PreferenceStore;
class UserInteraction;
struct OptionStates;

// What the wiring of the editing controls asks of the main window, beyond what the file
// commands ask.
class EditingHost : public DocumentHost {
public:
    // Draws one kind with its own renderer, or the active kind, shows the preview and
    // refreshes every control; a render failure is shown through showFailure.
    virtual void redraw(StampKind kind) = 0;
    virtual void redrawActive() = 0;
    // The preview as the last render left it, and every control.
    virtual void refreshPreview() = 0;
    // Every control from the document.
    virtual void refreshControls() = 0;
    // The status bar only, after a change typed into a box (the box keeps its cursor).
    virtual void refreshStatus() = 0;
};

// Everything a wiring function connects to. context owns the connections.
struct EditingWiring {
    StampDocument &doc;
    UserInteraction &ui;
    PreferenceStore &preferences;
    const OptionStates &options;   // the per-user options as the window holds them
    EditingHost &host;
    QObject *context;

    // The one-point hints (PointDisp).
    bool hintsOn() const;
};

} // namespace orvane
