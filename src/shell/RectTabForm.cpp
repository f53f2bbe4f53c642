/*
 * Builds and fills the rect-stamp tab. setupUi places each control at fixed pixel positions in the
 * page using the shared form helpers. showDocument copies the document's RectStamp values into the
 * controls. enableShapeControls switches between the rounding box and the polygon controls.
 * setupUi must run before the other two, which dereference the control pointers it sets.
 */
#include "shell/RectTabForm.h"

#include "document/StampDocument.h"
#include "render/RenderPipeline.h"
#include "shell/FormPlacement.h"
#include "shell/UpDown.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace orvane {

using namespace form;

void RectTabForm::setupUi(QWidget *page)
{
    caption<QLabel>(page, "Label10", 12, 10, QStringLiteral("文字 ( Max 20 行 まで )"));
    textMemo = place<QPlainTextEdit>(page, "Memo1", 12, 24, 133, 89);
    // Both scroll bars are always on and there is no wrapping, so each memo line stays one stamp
    // line; showDocument joins the stored lines with newlines.
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    caption<QLabel>(page, "Label12", 148, 10, QStringLiteral("サイズ"));
    sizeEdit = sizeBox(page, "Edit13", 148, 24, 41, 20, 3);
    caption<QLabel>(page, "Label13", 192, 10, QStringLiteral("角丸み"));
    roundingEdit = sizeBox(page, "Edit14", 192, 24, 37, 20, 3);
    fontButton = button(page, "Button22", 148, 48, 81, QStringLiteral("フォント変更"));
    verticalRadio = caption<QRadioButton>(page, "RadioButton4", 152, 78, QStringLiteral("縦"));
    horizontalRadio = caption<QRadioButton>(page, "RadioButton3", 192, 78, QStringLiteral("横"));

    caption<QLabel>(page, "Label29", 152, 102, QStringLiteral("枠ｼﾌﾄ"));
    // A horizontal UpDown, set up directly; its range of -50 to 50 and its tooltip match the
    // vertical one below.
    frameShiftXSpin = new UpDown(page, Qt::Horizontal);
    frameShiftXSpin->setObjectName(QStringLiteral("UpDown10"));
    frameShiftXSpin->setGeometry(188, 104, 20, 12);
    frameShiftXSpin->setRange(-50, 50);
    frameShiftXSpin->setToolTip(QStringLiteral("枠線の中心位置変更"));
    frameShiftReset = place<QPushButton>(page, "Button43", 209, 96, 11, 21);
    frameShiftReset->setText(QStringLiteral("R"));
    frameShiftReset->setToolTip(QStringLiteral("枠線の中心位置リセット"));
    frameShiftYSpin = upDown(page, "UpDown9", 220, 95, -50, 50, QStringLiteral("枠線の中心位置変更"), 12, 23);

    caption<QLabel>(page, "Label26", 16, 124, QStringLiteral("角数"));
    cornersEdit = sizeBox(page, "Edit19", 44, 120, 25, 20, 2);
    caption<QLabel>(page, "Label27", 72, 124, QStringLiteral("開始角"));
    startAngleEdit = sizeBox(page, "Edit20", 112, 120, 33, 20, 3);
    caption<QLabel>(page, "Label28", 152, 124, QStringLiteral("直径"));
    diameterEdit = sizeBox(page, "Edit21", 184, 120, 33, 20, 3);
    diameterSpin = upDown(page, "UpDown11", 217, 120, 0, 500, QString(), 12, 20);

    caption<QLabel>(page, "Label14", 16, 148, QStringLiteral("四角縦横比率"));
    ratioReset = button(page, "Button26", 108, 144, 37, QStringLiteral("１：１"));
    ratioReset->setToolTip(QStringLiteral("枠線の縦横比をリセットする"));
    // The range is 1 to 199; 100 is its centre, the value the ratio reset button sets.
    ratioSlider = trackBar(page, "TrackBar3", 144, 144, 1, 199, 20);

    spacing = spacingRow(page, {"Label23", "Button38", "UpDown7", "Label24", "Button39", "UpDown8"}, 172, 156, QString());
    ink = inkFoot(page, {"Label11", "Edit12", "Button21", "Button24", "Button25", "Button23", "Button27", "Button20"});
}

void RectTabForm::showDocument(const StampDocument &doc)
{
    const RectStampSettings &r = doc.RectStamp;
    textMemo->setPlainText(r.stampText.chr.join(QLatin1Char('\n')));
    // The boxes show the typed text rather than the accepted number, so an entry that was not a
    // number still shows as typed.
    sizeEdit->setText(r.stampText.siz.text);
    roundingEdit->setText(r.RectRound.text);
    // Any direction other than Vertical checks the horizontal radio.
    const bool vertical = r.StampType == WritingDirection::Vertical;
    verticalRadio->setChecked(vertical);
    horizontalRadio->setChecked(!vertical);
    frameShiftXSpin->setPosition(r.WakuShiftX);
    frameShiftYSpin->setPosition(r.WakuShiftY);
    cornersEdit->setText(r.Polygon.text);
    startAngleEdit->setText(r.PolyStart.text);
    diameterEdit->setText(r.PolyDiameter.text);
    // The spin takes the accepted number, which can differ from diameterEdit's text when that text
    // is no integer.
    diameterSpin->setPosition(r.PolyDiameter.accepted);
    ratioSlider->setValue(r.RectRatio);
    spacing.charSpacingSpin->setPosition(r.common.Mojikan);
    spacing.lineSpacingSpin->setPosition(r.common.Gyoukan);
    ink.lineWidthEdit->setText(r.LineWidth.text);
}

void RectTabForm::enableShapeControls(const RectTabControls &controls)
{
    roundingEdit->setEnabled(controls.roundingEnabled);
    // The diameter box, both frame-shift spins, the frame-shift reset and the diameter spin are
    // enabled exactly when rounding is not; the corners and start-angle boxes are left as they
    // are.
    for (QWidget *polygonControl : std::initializer_list<QWidget *>{diameterEdit, frameShiftYSpin, frameShiftXSpin,
                                                                    diameterSpin, frameShiftReset})
        polygonControl->setEnabled(!controls.roundingEnabled);
}

} // namespace orvane
