/*
 * Connects the date tab's controls to the document's DateStampSettings, mostly through the wiring
 * helpers, which mark the document and redraw the date stamp. The date line works differently:
 * typing sets Line02 without marking anything. The day-offset spin rebuilds Line02 from the
 * clock's today, the era in General.Nengo and the month names. The lambdas capture f, d, clock and
 * months by reference, so all of them must outlive the connections owned by w.context.
 */
#include "dates/DateText.h"
#include "platform/Clock.h"
#include "shell/ControlWiring.h"
#include "shell/DateTabForm.h"
#include "shell/TabWiring.h"
#include "shell/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {

void wireDateTab(const EditingWiring &w, const DateTabForm &f, const Clock &clock, const MonthNames &months)
{
    constexpr StampKind kind = StampKind::DateStamp;
    DateStampSettings &d = w.doc.DateStamp;

    wiring::memo(w, f.upperMemo, d.Line01.chr);
    wiring::memo(w, f.lowerMemo, d.Line03mem);
    wiring::textBox(w, f.lowerEdit, kind, [&d](const QString &text) { d.Line03.setText(text); });
    wiring::textBox(w, f.smallTextEdit, kind, [&d](const QString &text) { d.Line04.setText(text); });
    wiring::numberBox(w, f.upperSizeEdit, kind, d.Line01.siz);
    wiring::numberBox(w, f.dateSizeEdit, kind, d.Line02.siz);
    wiring::numberBox(w, f.lowerSizeEdit, kind, d.Line03.siz);
    wiring::numberBox(w, f.smallSizeEdit, kind, d.Line04.siz);
    wiring::numberBox(w, f.roundingEdit, kind, d.RectRound);

    // The date text is built, not stored: typing it marks nothing, Enter draws it.
    QObject::connect(f.dateEdit, &QLineEdit::textEdited, w.context,
                     [&d](const QString &text) { d.Line02.setText(text); });
    // Enter only redraws. It does not mark the document.
    QObject::connect(f.dateEdit, &QLineEdit::returnPressed, w.context, [w] { w.host.redraw(kind); });
    // A click stores the new offset and overwrites Line02, which replaces any date typed by hand.
    // It redraws, but it does not call MarkDirty here.
    QObject::connect(f.dayOffsetSpin, &UpDown::clicked, w.context, [w, &f, &d, &clock, &months] {
        d.DayOffset = f.dayOffsetSpin->position();
        d.Line02.setText(BuildDateTextWithOffset(clock.today(), d.DayOffset, w.doc.General.Nengo, months));
        w.host.redraw(kind);
    });

    wireFontButton(w, f.upperFontButton, kind, d.Line01);
    wireFontButton(w, f.dateFontButton, kind, d.Line02);
    wireFontButton(w, f.lowerFontButton, kind, d.Line03);
    wireFontButton(w, f.smallFontButton, kind, d.Line04);

    wiring::spin(w, f.dateHeightSpin, kind, d.DateAdjst);
    // Button32 puts DateAdjst back to 10, then hands the focus to the ink foot's redraw button.
    wiring::resetButton(w, f.dateHeightReset, kind, f.ink.redrawButton, {d.DateAdjst}, 10);
    wireFrameShapeCheck(w, f.rectangleCheck, kind, d.shape);
    wireSharedControls(w, kind, f.spacing, f.ink, d.LineWidth);
}

} // namespace orvane
