/*
 * Connects the per-file items of the options menu to the document's GeneralSettings. Each toggle
 * item flips its setting, marks the document changed and then refreshes in one of three ways. The
 * two ink items instead run the colour command, and they mark the document only when that command
 * reports a change.
 */
#include "document/EditingCommands.h"
#include "render/StampKinds.h"
#include "shell/MainMenuForm.h"
#include "shell/TabWiring.h"

#include <QAction>

namespace orvane {
namespace {

// None only refreshes the controls, ActiveDrawnTab redraws the active kind only when that kind is
// drawn, and ActiveKind always redraws the active stamp.
enum class Redraw { None, ActiveDrawnTab, ActiveKind };

void redrawAfterOption(const EditingWiring &w, Redraw redraw)
{
    switch (redraw) {
    case Redraw::None:
        w.host.refreshControls();
        break;
    case Redraw::ActiveDrawnTab:
        // For a kind that is not drawn, there is no stamp image to redraw, so only the controls
        // are refreshed.
        if (!stampKindRow(w.doc.activeKind).drawn)
            w.host.refreshControls();
        else
            w.host.redraw(w.doc.activeKind);
        break;
    case Redraw::ActiveKind:
        w.host.redrawActive();
        break;
    }
}

// A per-file option item: each click flips the option, marks the document and redraws.
void option(const EditingWiring &w, QAction *item, Redraw redraw, std::function<void()> flip)
{
    // The connection is tied to w.context, so it ends when that object is destroyed; the flip runs
    // before MarkDirty, so the redraw sees the new value.
    QObject::connect(item, &QAction::triggered, w.context, [w, redraw, flip = std::move(flip)] {
        flip();
        MarkDirty(w.doc);
        redrawAfterOption(w, redraw);
    });
}

void option(const EditingWiring &w, QAction *item, Redraw redraw, bool &value)
{
    // The lambda holds a reference to a field inside w.doc, so the document must live as long as
    // the connection.
    option(w, item, redraw, [&value] { value = !value; });
}

// The red and black ink colours themselves; no stamp changes until an ink button is pressed.
void inkColour(const EditingWiring &w, QAction *item, Colour &colour)
{
    QObject::connect(item, &QAction::triggered, w.context, [w, &colour] {
        // The controls are refreshed even when the colour command reports no change.
        if (RunColourCommand(colour, w.ui))
            MarkDirty(w.doc);
        w.host.refreshControls();
    });
}

} // namespace

void wireOptionMenu(const EditingWiring &w, const MainMenuForm &menu)
{
    GeneralSettings &g = w.doc.General;
    option(w, menu.verticalFontItem, Redraw::ActiveDrawnTab, g.TateItalic);
    option(w, menu.lowerLinesItem, Redraw::ActiveKind, g.GedanMode);
    option(w, menu.smallTextLeftItem, Redraw::ActiveKind, g.KomojiLeft);
    option(w, menu.dateDoubleFrameItem, Redraw::ActiveKind, g.Hiduke2jusen);
    option(w, menu.nameDoubleFrameItem, Redraw::ActiveKind, g.Name2jusen);
    option(w, menu.rectDoubleFrameItem, Redraw::ActiveKind, g.Kaku2jusen);
    // The transfer log changes no drawing, so it only refreshes the controls.
    option(w, menu.transferLogItem, Redraw::None, g.LogoutMode);
    option(w, menu.stampNumberItem, Redraw::ActiveKind, g.DateoutMode);
    option(w, menu.transferTimeItem, Redraw::ActiveKind, g.TimeoutMode);
    // Marking and redrawing follow whatever ToggleFadedInk did with the document.
    option(w, menu.fadedInkItem, Redraw::ActiveKind, [w] { ToggleFadedInk(w.doc, w.ui); });
    inkColour(w, menu.redInkItem, g.Red_Color);
    inkColour(w, menu.blackInkItem, g.Blk_Color);
}

} // namespace orvane
