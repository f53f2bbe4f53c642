/*
 * Connects the rect-stamp tab's controls to the document's RectStamp settings through the shared
 * wiring helpers, so each edit updates its field and redraws the rect stamp. The polygon diameter
 * is wired by hand because its text box and spin button share one NumberBox.
 */
#include "shell/ControlWiring.h"
#include "shell/RectTabForm.h"
#include "shell/TabWiring.h"
#include "shell/UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orvane {
namespace {

// The polygon diameter marks the document only when its value changes: the text as an
// integer, or the spin button's position when the text is no integer.
void wirePolygonDiameter(const EditingWiring &w, const RectTabForm &f, NumberBox &diameter)
{
    QObject::connect(f.diameterEdit, &QLineEdit::textEdited, w.context, [w, &f, &diameter](const QString &text) {
        // The text is stored even when its value does not change, so it is kept exactly as typed.
        diameter.text = text;
        bool isNumber = false;
        const int typed = text.toInt(&isNumber);
        // For example, typing "12a" fails toInt, so the value falls back to the spin's position,
        // which may equal accepted and return early.
        const int value = isNumber ? typed : f.diameterSpin->position();
        if (value == diameter.accepted)
            return;
        diameter.accepted = value;
        MarkDirty(w.doc);
        // Only the status refreshes while typing; the redraw waits for Enter or a spin click.
        w.host.refreshStatus();
    });
    QObject::connect(f.diameterEdit, &QLineEdit::returnPressed, w.context,
                     [w] { w.host.redraw(StampKind::RectStamp); });
    QObject::connect(f.diameterSpin, &UpDown::clicked, w.context, [w, &f, &diameter] {
        // A spin click overwrites both the text and the accepted value with its position, then
        // redraws at once.
        diameter = NumberBox::of(f.diameterSpin->position());
        MarkDirty(w.doc);
        w.host.redraw(StampKind::RectStamp);
    });
}

} // namespace

void wireRectTab(const EditingWiring &w, const RectTabForm &f)
{
    constexpr StampKind kind = StampKind::RectStamp;
    RectStampSettings &r = w.doc.RectStamp;

    wiring::memo(w, f.textMemo, r.stampText.chr);
    wiring::numberBox(w, f.sizeEdit, kind, r.stampText.siz);
    wiring::numberBox(w, f.roundingEdit, kind, r.RectRound);
    wiring::numberBox(w, f.cornersEdit, kind, r.Polygon);
    wiring::numberBox(w, f.startAngleEdit, kind, r.PolyStart);
    wirePolygonDiameter(w, f, r.PolyDiameter);
    wireFontButton(w, f.fontButton, kind, r.stampText);

    wiring::spin(w, f.frameShiftXSpin, kind, r.WakuShiftX);
    wiring::spin(w, f.frameShiftYSpin, kind, r.WakuShiftY);
    wiring::resetButton(w, f.frameShiftReset, kind, f.ink.redrawButton, {r.WakuShiftX, r.WakuShiftY}, 0);

    wiring::trackBar(w, f.ratioSlider, kind, r.RectRatio);
    wiring::ratioButton(w, f.ratioReset, kind, r.RectRatio, 100);
    wireWritingDirection(w, f.verticalRadio, f.horizontalRadio, kind, r.StampType, r.RectRatio);
    wireSharedControls(w, kind, f.spacing, f.ink, r.LineWidth);
}

} // namespace orvane
