#include "dates/DateText.h"
#include "document/EditingCommands.h"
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

    wiring::memo(w, f.Memo2, d.Line01.chr);
    wiring::memo(w, f.Memo5, d.Line03mem);
    wiring::textBox(w, f.Edit3, kind, [&d](const QString &text) { d.Line03.setText(text); });
    wiring::textBox(w, f.Edit16, kind, [&d](const QString &text) { d.Line04.setText(text); });
    wiring::numberBox(w, f.Edit4, kind, d.Line01.siz);
    wiring::numberBox(w, f.Edit5, kind, d.Line02.siz);
    wiring::numberBox(w, f.Edit6, kind, d.Line03.siz);
    wiring::numberBox(w, f.Edit15, kind, d.Line04.siz);
    wiring::numberBox(w, f.Edit10, kind, d.LineWidth);
    wiring::numberBox(w, f.Edit18, kind, d.RectRound);

    // The date text is built, not stored: typing it marks nothing, Enter draws it.
    QObject::connect(f.Edit2, &QLineEdit::textEdited, w.context, [&d](const QString &text) { d.Line02.setText(text); });
    QObject::connect(f.Edit2, &QLineEdit::returnPressed, w.context, [w] { w.host.redraw(kind); });
    QObject::connect(f.UpDown2, &UpDown::clicked, w.context, [w, &f, &d, &clock, &months] {
        d.DayOffset = f.UpDown2->position();
        d.Line02.setText(BuildDateTextWithOffset(clock.today(), d.DayOffset, w.doc.General.Nengo, months));
        w.host.redraw(kind);
    });

    wiring::command(w, f.Button5, kind, [w, &d] { return RunFontCommand(d.Line01, w.ui); });
    wiring::command(w, f.Button6, kind, [w, &d] { return RunFontCommand(d.Line02, w.ui); });
    wiring::command(w, f.Button7, kind, [w, &d] { return RunFontCommand(d.Line03, w.ui); });
    wiring::command(w, f.Button28, kind, [w, &d] { return RunFontCommand(d.Line04, w.ui); });
    wireInkButtons(w, kind, {f.Button3, f.Button4, f.Button15, f.Button16, f.Button13});

    wiring::spin(w, f.UpDown1, kind, d.DateAdjst);
    wiring::resetButton(w, f.Button32, kind, f.Button2, {d.DateAdjst}, 10);
    wiring::spin(w, f.UpDown5, kind, d.common.Mojikan);
    wiring::resetButton(w, f.Button36, kind, f.Button2, {d.common.Mojikan}, 0);
    wiring::spin(w, f.UpDown6, kind, d.common.Gyoukan);
    wiring::resetButton(w, f.Button37, kind, f.Button2, {d.common.Gyoukan}, 0);

    wiring::command(w, f.CheckBox2, kind, [&f, &d] {
        d.shape = f.CheckBox2->isChecked() ? StampShape::Rectangle : StampShape::Circle;
        return true;
    });
    QObject::connect(f.Button2, &QPushButton::clicked, w.context, [w] { w.host.redraw(kind); });
}

} // namespace orvane
