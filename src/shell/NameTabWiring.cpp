/*
 * Connects each name-stamp control to its field in the document's NameStamp settings. Every change
 * is tagged with StampKind::NameStamp. The form's setupUi must have run first, because this reads
 * the widget pointers it created.
 */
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
    wireFontButton(w, f.fontButton, kind, n.Line01);

    wiring::trackBar(w, f.frameRatioSlider, kind, n.ElipRatio);
    // The reset values match the sliders' ranges: 100 is the middle of 1 to 199, and 0 the middle
    // of -10 to 10.
    wiring::ratioButton(w, f.frameRatioReset, kind, n.ElipRatio, 100);
    wiring::trackBar(w, f.charRatioSlider, kind, n.CharRatio);
    wiring::ratioButton(w, f.charRatioReset, kind, n.CharRatio, 0);

    wireFrameShapeCheck(w, f.rectangleCheck, kind, n.shape);
    // The direction radios also get ElipRatio, so a change of direction can touch the frame ratio
    // too.
    wireWritingDirection(w, f.verticalRadio, f.horizontalRadio, kind, n.StampType, n.ElipRatio);
    wireSharedControls(w, kind, f.spacing, f.ink, n.LineWidth);
}

} // namespace orvane
