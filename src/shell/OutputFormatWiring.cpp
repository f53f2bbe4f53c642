/*
 * Connects the output-format controls to the document. The two format menu items set bitmap or
 * metafile output, while the format button and a double click on the format panel toggle between
 * them. Each path ends by redrawing the active stamp.
 */
#include "document/EditingCommands.h"
#include "shell/ControlWiring.h"
#include "shell/OrvaneMainForm.h"
#include "shell/WindowWiring.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace orvane {

void toggleOutputFormat(const EditingWiring &w)
{
    ToggleOutputFormat(w.doc, w.hintsOn(), w.ui, w.preferences);
    w.host.redrawActive();
}

void wireOutputFormat(const EditingWiring &w, const OrvaneMainForm &f)
{
    const auto setFormat = [w](ClipMode mode) {
        return [w, mode] {
            SetOutputFormat(w.doc, mode, w.hintsOn(), w.ui, w.preferences);
            w.host.redrawActive();
        };
    };
    QObject::connect(f.menu.bitmapFormatItem, &QAction::triggered, w.context, setFormat(ClipMode::BMP));
    QObject::connect(f.menu.metafileFormatItem, &QAction::triggered, w.context, setFormat(ClipMode::WMF));
    // After the button, focus moves to the transfer button; the panel's double click leaves the
    // focus where it was.
    QObject::connect(f.outputFormatButton, &QPushButton::clicked, w.context, [w, &f] {
        toggleOutputFormat(w);
        f.transferButton->setFocus();
    });
    wiring::onEvent(f.outputFormatPanel, QEvent::MouseButtonDblClick, [w] { toggleOutputFormat(w); });
}

} // namespace orvane
