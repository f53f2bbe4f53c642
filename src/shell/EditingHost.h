#pragma once

#include "document/StampDocument.h"

class QObject;

namespace orvane {

class PreferenceStore;
class UserInteraction;

// What the wiring of the editing controls asks of the main window.
class EditingHost {
public:
    virtual ~EditingHost() = default;
    // Draws one drawn kind with its own renderer, or the active kind, shows the preview and
    // refreshes every control; a render failure is shown as an application error.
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
    EditingHost &host;
    QObject *context;

    // The one-point hints, "0" in the per-user store being off.
    bool hintsOn() const;
};

} // namespace orvane
