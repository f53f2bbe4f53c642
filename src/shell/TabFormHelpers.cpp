/*
 * Creates and places the controls the drawn-stamp tabs repeat, each at a fixed pixel position and
 * size through place or caption. The single-control helpers set up one widget each. spacingRow and
 * inkFoot lay out whole rows from them and return the created controls in a struct for the wiring
 * code.
 */
#include "shell/TabFormHelpers.h"

#include "shell/FormPlacement.h"
#include "shell/UpDown.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

namespace orvane::form {

QLineEdit *sizeBox(QWidget *page, const char *name, int x, int y, int width, int height, int maxLength)
{
    auto *box = place<QLineEdit>(page, name, x, y, width, height);
    // Zero or a negative length leaves the box at QLineEdit's own limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

QPushButton *button(QWidget *page, const char *name, int x, int y, int width, const QString &text)
{
    auto *pushButton = place<QPushButton>(page, name, x, y, width, 21);
    pushButton->setText(text);
    return pushButton;
}

QPushButton *resetButton(QWidget *page, const char *name, int x, int y, const QString &hint)
{
    auto *pushButton = place<QPushButton>(page, name, x, y, 17, 20);
    pushButton->setText(QStringLiteral("R"));
    pushButton->setToolTip(hint);
    return pushButton;
}

UpDown *upDown(QWidget *page, const char *name, int x, int y, int minimum, int maximum, const QString &hint,
               int width, int height)
{
    auto *spin = place<UpDown>(page, name, x, y, width, height);
    spin->setRange(minimum, maximum);
    spin->setToolTip(hint);
    return spin;
}

QSlider *trackBar(QWidget *page, const char *name, int x, int y, int minimum, int maximum, int tickInterval)
{
    auto *slider = place<QSlider>(page, name, x, y, 89, 17);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(minimum, maximum);
    slider->setTickInterval(tickInterval);
    slider->setTickPosition(QSlider::TicksBelow);
    return slider;
}

SpacingControls spacingRow(QWidget *page, const SpacingNames &names, int y, int lineCaptionX,
                           const QString &lineResetHint)
{
    SpacingControls row{};
    caption<QLabel>(page, names.charCaption, 16, y, QStringLiteral("文字間の微調"));
    // The buttons and spins sit above the caption's y: with y 100 the caption is at 100, the reset
    // buttons at 96 and the spins at 95.
    row.charSpacingReset = resetButton(page, names.charReset, 108, y - 4);
    // Both spins run from -100 to 100. Only the line reset gets a hint; the character reset keeps
    // none.
    row.charSpacingSpin = upDown(page, names.charSpin, 126, y - 5, -100, 100, QStringLiteral("文字間を微調整できます"));
    caption<QLabel>(page, names.lineCaption, lineCaptionX, y, QStringLiteral("行間"));
    row.lineSpacingReset = resetButton(page, names.lineReset, 192, y - 4, lineResetHint);
    row.lineSpacingSpin = upDown(page, names.lineSpin, 210, y - 5, -100, 100, QStringLiteral("行間を微調整できます"));
    return row;
}

InkControls inkFoot(QWidget *page, const InkNames &names)
{
    InkControls foot{};
    caption<QLabel>(page, names.caption, 16, 196, QStringLiteral("ラインの太さ"));
    // The line width box takes at most two characters.
    foot.lineWidthEdit = sizeBox(page, names.lineWidth, 108, 192, 37, 20, 2);
    foot.lineColourButton = button(page, names.lineColour, 148, 192, 81, QStringLiteral("線色変更"));
    // Rows are 24 pixels apart, at y 192, 216 and 240. The special ink button, 133 wide, spans 12
    // to 145, across the red (12 to 77) and black (80 to 145) buttons above it.
    foot.redInkButton = button(page, names.red, 12, 216, 65, QStringLiteral("赤インク"));
    foot.blackInkButton = button(page, names.black, 80, 216, 65, QStringLiteral("黒インク"));
    foot.backgroundColourButton = button(page, names.background, 148, 216, 81, QStringLiteral("背景色変更"));
    foot.specialInkButton = button(page, names.special, 12, 240, 133, QStringLiteral("特殊インク"));
    foot.redrawButton = button(page, names.redraw, 148, 240, 81, QStringLiteral("再描画"));
    return foot;
}

} // namespace orvane::form
