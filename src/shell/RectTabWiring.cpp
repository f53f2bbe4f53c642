#include "document/EditingCommands.h"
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
    QObject::connect(f.Edit21, &QLineEdit::textEdited, w.context, [w, &f, &diameter](const QString &text) {
        diameter.text = text;
        bool isNumber = false;
        const int typed = text.toInt(&isNumber);
        const int value = isNumber ? typed : f.UpDown11->position();
        if (value == diameter.accepted)
            return;
        diameter.accepted = value;
        MarkDirty(w.doc);
        w.host.refreshStatus();
    });
    QObject::connect(f.Edit21, &QLineEdit::returnPressed, w.context, [w] { w.host.redraw(StampKind::RectStamp); });
    QObject::connect(f.UpDown11, &UpDown::clicked, w.context, [w, &f, &diameter] {
        diameter = NumberBox::of(f.UpDown11->position());
        MarkDirty(w.doc);
        w.host.redraw(StampKind::RectStamp);
    });
}

} // namespace

void wireRectTab(const EditingWiring &w, const RectTabForm &f)
{
    constexpr StampKind kind = StampKind::RectStamp;
    RectStampSettings &r = w.doc.RectStamp;

    wiring::memo(w, f.Memo1, r.Memo01.chr);
    wiring::numberBox(w, f.Edit13, kind, r.Memo01.siz);
    wiring::numberBox(w, f.Edit12, kind, r.LineWidth);
    wiring::numberBox(w, f.Edit14, kind, r.RectRound);
    wiring::numberBox(w, f.Edit19, kind, r.Polygon);
    wiring::numberBox(w, f.Edit20, kind, r.PolyStart);
    wirePolygonDiameter(w, f, r.PolyDiameter);

    wiring::command(w, f.Button22, kind, [w, &r] { return RunFontCommand(r.Memo01, w.ui); });
    wireInkButtons(w, kind, {f.Button21, f.Button23, f.Button24, f.Button25, f.Button27});

    wiring::spin(w, f.UpDown7, kind, r.common.Mojikan);
    wiring::resetButton(w, f.Button38, kind, f.Button20, {r.common.Mojikan}, 0);
    wiring::spin(w, f.UpDown8, kind, r.common.Gyoukan);
    wiring::resetButton(w, f.Button39, kind, f.Button20, {r.common.Gyoukan}, 0);
    wiring::spin(w, f.UpDown10, kind, r.WakuShiftX);
    wiring::spin(w, f.UpDown9, kind, r.WakuShiftY);
    wiring::resetButton(w, f.Button43, kind, f.Button20, {r.WakuShiftX, r.WakuShiftY}, 0);

    wiring::trackBar(w, f.TrackBar3, kind, r.RectRatio);
    wiring::ratioButton(w, f.Button26, kind, r.RectRatio, 100);
    wiring::command(w, f.RadioButton4, kind,
                    [&r] { return SwitchWritingDirection(r.StampType, r.RectRatio, WritingDirection::Vertical); });
    wiring::command(w, f.RadioButton3, kind,
                    [&r] { return SwitchWritingDirection(r.StampType, r.RectRatio, WritingDirection::Horizontal); });
    QObject::connect(f.Button20, &QPushButton::clicked, w.context, [w] { w.host.redraw(kind); });
}

} // namespace orvane
