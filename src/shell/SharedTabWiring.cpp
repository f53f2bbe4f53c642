/*
 * Connects the controls every drawn-stamp tab shares to the fields of one stamp kind in the
 * document. Each handler goes through wiring::command, wiring::spin or the other wiring helpers
 * with the kind. The redraw button is the exception: it calls the host's redraw directly. The
 * handlers keep references into w.doc, so the document must outlive the connected controls.
 */
#include "document/EditingCommands.h"
#include "document/ResetToDefaults.h"
#include "shell/ControlWiring.h"
#include "shell/TabWiring.h"

#include <QCheckBox>
#include <QPushButton>

namespace orvane {
namespace {

void wireInkButtons(const EditingWiring &w, StampKind kind, const form::InkControls &ink)
{
    // A reference into the document, captured by reference in the lambdas below. The line-colour
    // and special-ink buttons both edit this same StampColr.
    CommonStampFields &common = w.doc.common(kind);
    wiring::command(w, ink.lineColourButton, kind,
                    [w, &common] { return RunColourCommand(common.StampColr, w.ui); });
    wiring::command(w, ink.backgroundColourButton, kind,
                    [w, kind] { return RunBackgroundColourCommand(w.doc, kind, w.ui); });
    wiring::command(w, ink.redInkButton, kind, [w, kind] {
        ApplyInk(w.doc, kind, w.doc.General.Red_Color);
        return true;
    });
    wiring::command(w, ink.blackInkButton, kind, [w, kind] {
        ApplyInk(w.doc, kind, w.doc.General.Blk_Color);
        return true;
    });
    wiring::command(w, ink.specialInkButton, kind, [w, kind, &common] {
        // A cancelled colour dialog returns false before ApplyInk, so the ink stays as it was;
        // otherwise the colour just chosen is applied.
        if (!RunColourCommand(common.StampColr, w.ui))
            return false;
        ApplyInk(w.doc, kind, common.StampColr);
        return true;
    });
}

} // namespace

void wireSharedControls(const EditingWiring &w, StampKind kind, const form::SpacingControls &spacing,
                        const form::InkControls &ink, NumberBox &lineWidth)
{
    CommonStampFields &common = w.doc.common(kind);
    wiring::spin(w, spacing.charSpacingSpin, kind, common.Mojikan);
    wiring::resetButton(w, spacing.charSpacingReset, kind, ink.redrawButton, {common.Mojikan}, 0);
    wiring::spin(w, spacing.lineSpacingSpin, kind, common.Gyoukan);
    wiring::resetButton(w, spacing.lineSpacingReset, kind, ink.redrawButton, {common.Gyoukan}, 0);

    wiring::numberBox(w, ink.lineWidthEdit, kind, lineWidth);
    wireInkButtons(w, kind, ink);
    // The redraw button renders only this tab's kind, through the host.
    QObject::connect(ink.redrawButton, &QPushButton::clicked, w.context, [w, kind] { w.host.redraw(kind); });
}

void wireFontButton(const EditingWiring &w, QPushButton *button, StampKind kind, TextLineSpec &line)
{
    wiring::command(w, button, kind, [w, &line] { return RunFontCommand(line, w.ui); });
}

void wireFrameShapeCheck(const EditingWiring &w, QCheckBox *check, StampKind kind, StampShape &shape)
{
    wiring::command(w, check, kind, [check, &shape] {
        // Checked gives Rectangle, unchecked gives Circle.
        shape = check->isChecked() ? StampShape::Rectangle : StampShape::Circle;
        return true;
    });
}

void wireWritingDirection(const EditingWiring &w, QAbstractButton *vertical, QAbstractButton *horizontal,
                          StampKind kind, WritingDirection &direction, int &ratio)
{
    const auto choice = [&](QAbstractButton *button, WritingDirection wanted) {
        // The inner lambda's references bind to the caller's direction and ratio, not to this
        // function's parameters, so they stay valid after wireWritingDirection returns; wanted is
        // copied per button.
        wiring::command(w, button, kind,
                        [&direction, &ratio, wanted] { return SwitchWritingDirection(direction, ratio, wanted); });
    };
    choice(vertical, WritingDirection::Vertical);
    choice(horizontal, WritingDirection::Horizontal);
}

} // namespace orvane
