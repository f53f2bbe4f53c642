/*
 * Builds the name-stamp tab's controls at fixed positions on its page and fills them from a
 * document. setupUi must run first; showDocument only writes values into the created widgets and
 * reads nothing back. Edits made by the user reach the document through wireNameTab, not through
 * this form.
 */
#include "shell/NameTabForm.h"

#include "document/StampDocument.h"
#include "shell/FormPlacement.h"
#include "shell/UpDown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace orvane {

using namespace form;

void NameTabForm::setupUi(QWidget *page)
{
    caption<QLabel>(page, "Label3", 12, 10, QStringLiteral("文字 ( Max 5 行 まで )"));
    // The single-line edit and the memo start at the same point with the same width, the memo
    // taller; showDocument fills both from Line01.
    nameEdit = place<QLineEdit>(page, "Edit7", 12, 24, 133, 21);
    nameMemo = place<QPlainTextEdit>(page, "Memo3", 12, 24, 133, 69);
    nameMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caption<QLabel>(page, "Label4", 148, 10, QStringLiteral("サイズ"));
    sizeEdit = sizeBox(page, "Edit8", 148, 24, 41, 20, 3);
    fontButton = button(page, "Button9", 148, 48, 81, QStringLiteral("フォント変更"));
    verticalRadio = caption<QRadioButton>(page, "RadioButton1", 152, 76, QStringLiteral("縦"));
    horizontalRadio = caption<QRadioButton>(page, "RadioButton2", 192, 76, QStringLiteral("横"));

    charRatioLabel = caption<QLabel>(page, "Label8", 16, 100, QStringLiteral("文字横幅倍率"));
    charRatioReset = button(page, "Button19", 108, 96, 37, QStringLiteral("等倍"));
    // The character ratio runs from -10 to 10, and its reset button sets 0, the middle of that
    // range.
    charRatioSlider = trackBar(page, "TrackBar2", 144, 100, -10, 10, 2);
    frameRatioLabel = caption<QLabel>(page, "Label5", 16, 124, QStringLiteral("楕円縦横比率"));
    frameRatioReset = button(page, "Button12", 108, 120, 37, QStringLiteral("１：１"));
    frameRatioReset->setToolTip(QStringLiteral("縦横比率をリセットできます"));
    // The frame ratio runs from 1 to 199, and its reset button sets 100, the middle of that range.
    frameRatioSlider = trackBar(page, "TrackBar1", 144, 124, 1, 199, 20);

    // The six names go in this order: the character-spacing label, button and spin box, then the
    // same three for line spacing.
    spacing = spacingRow(page, {"Label19", "Button34", "UpDown3", "Label20", "Button35", "UpDown4"}, 148, 155,
                         QStringLiteral("行間をリセットする"));

    rectangleCheck = caption<QCheckBox>(page, "CheckBox1", 16, 172, QStringLiteral("外枠線の角形化"));
    caption<QLabel>(page, "Label17", 148, 172, QStringLiteral("角丸み"));
    // The rounding edit is enabled only while the frame is rectangular; showDocument sets this.
    roundingEdit = sizeBox(page, "Edit17", 192, 168, 37, 20);
    ink = inkFoot(page, {"Label6", "Edit9", "Button10", "Button17", "Button18", "Button11", "Button14", "Button8"});
}

void NameTabForm::showDocument(const StampDocument &doc)
{
    const NameStampSettings &n = doc.NameStamp;
    // Each stored line becomes one memo line: lines "A" and "B" show as "A\nB".
    nameMemo->setPlainText(n.Line01.chr.join(QLatin1Char('\n')));
    nameEdit->setText(n.Line01.text());
    sizeEdit->setText(n.Line01.siz.text);
    const bool vertical = n.StampType == WritingDirection::Vertical;
    verticalRadio->setChecked(vertical);
    horizontalRadio->setChecked(!vertical);
    // The same slider is labelled as a width ratio for vertical writing and as a height ratio for
    // horizontal writing.
    charRatioLabel->setText(vertical ? QStringLiteral("文字横幅倍率") : QStringLiteral("文字高さ倍率"));
    // adjustSize lets the label fit its new text, whose length can differ from the text set in
    // setupUi.
    charRatioLabel->adjustSize();
    charRatioSlider->setValue(n.CharRatio);
    const bool rectangle = n.shape == StampShape::Rectangle;
    // A rectangular frame gets a corner-line label in place of the ellipse label, while the slider
    // stays tied to ElipRatio.
    frameRatioLabel->setText(rectangle ? QStringLiteral("角線縦横比率") : QStringLiteral("楕円縦横比率"));
    frameRatioLabel->adjustSize();
    frameRatioSlider->setValue(n.ElipRatio);
    spacing.charSpacingSpin->setPosition(n.common.Mojikan);
    spacing.lineSpacingSpin->setPosition(n.common.Gyoukan);
    rectangleCheck->setChecked(rectangle);
    roundingEdit->setText(n.RectRound.text);
    // Follows the rectangle check, so a non-rectangular stamp shows its rounding value but greyed
    // out.
    roundingEdit->setEnabled(rectangle);
    ink.lineWidthEdit->setText(n.LineWidth.text);
}

} // namespace orvane
