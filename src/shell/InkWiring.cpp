/*
 * Wires one tab's five ink buttons to the document's colour commands. Each command returns whether
 * the document changed, and wiring::command marks and redraws only then. common is a reference
 * into the document that is captured by reference, so the document must outlive the connections.
 */
#include "document/EditingCommands.h"
#include "document/ResetToDefaults.h"
#include "shell/ControlWiring.h"
#include "shell/TabWiring.h"

namespace orvane {

void wireInkButtons(const EditingWiring &w, StampKind kind, const InkButtons &buttons)
{
    CommonStampFields &common = w.doc.common(kind);
    wiring::command(w, buttons.lineColour, kind, [w, &common] { return RunColourCommand(common.StampColr, w.ui); });
    wiring::command(w, buttons.background, kind, [w, kind] { return RunBackgroundColourCommand(w.doc, kind, w.ui); });
    // Red and black always report a change, even when the ink already has that colour.
    wiring::command(w, buttons.red, kind, [w, kind] {
        ApplyInk(w.doc, kind, w.doc.General.Red_Color);
        return true;
    });
    wiring::command(w, buttons.black, kind, [w, kind] {
        ApplyInk(w.doc, kind, w.doc.General.Blk_Color);
        return true;
    });
    // The special button first lets the user choose StampColr. If that command reports no change,
    // nothing is applied; otherwise the chosen colour becomes the ink.
    wiring::command(w, buttons.special, kind, [w, kind, &common] {
        if (!RunColourCommand(common.StampColr, w.ui))
            return false;
        ApplyInk(w.doc, kind, common.StampColr);
        return true;
    });
}

} // namespace orvane
