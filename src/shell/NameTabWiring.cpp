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

    wiring::memo(w, f.nameMemo, n.Line01.chr);
    wiring::numberBox(w, f.sizeEdit, kind, n.Line01.siz);
    wiring::numberBox(w, f.roundingEdit, kind, n.RectRound);
    wiring::command(w, f.fontButton, kind, [w, &n] { return RunFontCommand(n.Line01, w.ui); });

    wiring::trackBar(w, f.frameRatioSlider, kind, n.ElipRatio);
    wiring::ratioButton(w, f.frameRatioReset, kind, n.ElipRatio, 100);
    wiring::trackBar(w, f.charRatioSlider, kind, n.CharRatio);
    wiring::ratioButton(w, f.charRatioReset, kind, n.CharRatio, 0);

    wiring::command(w, f.rectangleCheck, kind, [&f, &n] {
        n.shape = f.rectangleCheck->isChecked() ? StampShape::Rectangle : StampShape::Circle;
        return true;
    });
    wiring::command(w, f.verticalRadio, kind,
                    [&n] { return SwitchWritingDirection(n.StampType, n.ElipRatio, WritingDirection::Vertical); });
    wiring::command(w, f.horizontalRadio, kind,
                    [&n] { return SwitchWritingDirection(n.StampType, n.ElipRatio, WritingDirection::Horizontal); });
    wireSharedControls(w, kind, f.spacing, f.ink, n.LineWidth);
}

} // namespace orvane
