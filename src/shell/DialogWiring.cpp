/*
 * Opens the era and tilt dialogs from their menu actions and carries the results into the
 * document. Each dialog is modal and lives on the stack for one exec, and a rejected dialog leaves
 * the document's values as they were before.
 */
#include "dates/ui/TNengoSet.h"
#include "platform/Clock.h"
#include "shell/Tangleset.h"
#include "shell/WindowWiring.h"

#include <QAction>

namespace orvane {

void wireEraDialog(const EditingWiring &w, QAction *item, const Clock &clock, const MonthNames &months,
                   QWidget *parent)
{
    QObject::connect(item, &QAction::triggered, w.context, [w, &clock, &months, parent] {
        TNengoSet dialog(w.doc.General.Nengo, clock, months, w.ui, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // On acceptance the new era replaces General.Nengo, and the date line is rebuilt from
        // today alone, without DayOffset.
        w.doc.General.Nengo = dialog.era();
        w.doc.DateStamp.Line02.setText(BuildDateText(clock.today(), w.doc.General.Nengo, months));
        MarkDirty(w.doc);
        // The date stamp is drawn again only when it is the active kind. Otherwise only the
        // controls are refreshed, so the date tab shows the new text.
        if (w.doc.activeKind == StampKind::DateStamp)
            w.host.redraw(StampKind::DateStamp);
        else
            w.host.refreshControls();
    });
}

void wireTiltDialog(const EditingWiring &w, QAction *item, QWidget *parent)
{
    QObject::connect(item, &QAction::triggered, w.context, [w, parent] {
        const TiltSettings before = tiltSettingsOf(w.doc);
        Tangleset dialog(before, parent);
        // Each preview writes the tilt into the document and renders at once. A cancelled dialog
        // must therefore restore before, as the else branch does.
        QObject::connect(&dialog, &Tangleset::previewRequested, &dialog, [w](const TiltSettings &tilt) {
            setTiltSettings(w.doc, tilt);
            w.host.renderActiveStamp();
        });
        if (dialog.exec() == QDialog::Accepted) {
            acceptTiltSettings(w.doc, before, dialog.values());
        } else {
            setTiltSettings(w.doc, before);
        }
        // Redraws in both outcomes, because a preview may have left a tilt on screen that the
        // document no longer holds.
        w.host.redrawActive();
    });
}

} // namespace orvane
