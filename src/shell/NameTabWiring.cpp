#include "document/EditingCommands.h"
#include "shell/ControlWiring.h"
#include "shell/NameTabForm.h"
#include "shell/TabWiring.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace orvane {

void wireNameTab(const EditingWiring &w, const NameTabForm &f)
{
    constexpr StampKind kind = StampKind::NameStamp;
    NameStampSettings &n = w.doc.NameStamp;

    wiring::memo(w, f.Memo3, n.Line01.chr);
    wiring::numberBox(w, f.Edit8, kind, n.Line01.siz);
    wiring::numberBox(w, f.Edit9, kind, n.LineWidth);
    wiring::numberBox(w, f.Edit17, kind, n.RectRound);

    wiring::command(w, f.Button9, kind, [w, &n] { return RunFontCommand(n.Line01, w.ui); });
    wireInkButtons(w, kind, {f.Button10, f.Button11, f.Button17, f.Button18, f.Button14});

    wiring::spin(w, f.UpDown3, kind, n.common.Mojikan);
    wiring::resetButton(w, f.Button34, kind, f.Button8, {n.common.Mojikan}, 0);
    wiring::spin(w, f.UpDown4, kind, n.common.Gyoukan);
    wiring::resetButton(w, f.Button35, kind, f.Button8, {n.common.Gyoukan}, 0);

    wiring::trackBar(w, f.TrackBar1, kind, n.ElipRatio);
    wiring::ratioButton(w, f.Button12, kind, n.ElipRatio, 100);
    wiring::trackBar(w, f.TrackBar2, kind, n.CharRatio);
    wiring::ratioButton(w, f.Button19, kind, n.CharRatio, 0);

    wiring::command(w, f.CheckBox1, kind, [&f, &n] {
        n.shape = f.CheckBox1->isChecked() ? StampShape::Rectangle : StampShape::Circle;
        return true;
    });
    wiring::command(w, f.RadioButton1, kind,
                    [&n] { return SwitchWritingDirection(n.StampType, n.ElipRatio, WritingDirection::Vertical); });
    wiring::command(w, f.RadioButton2, kind,
                    [&n] { return SwitchWritingDirection(n.StampType, n.ElipRatio, WritingDirection::Horizontal); });
    QObject::connect(f.Button8, &QPushButton::clicked, w.context, [w] { w.host.redraw(kind); });
}

} // namespace orvane
