#pragma once

#include <QString>

class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace orvane {

class UpDown;

// The kinds of control the three drawn-stamp tabs repeat, each at its fixed place.
namespace form {

// An edit box for a number; maxLength 0 leaves the length open.
QLineEdit *sizeBox(QWidget *page, const char *name, int x, int y, int width, int height, int maxLength = 0);
// A push button 21 pixels high.
QPushButton *button(QWidget *page, const char *name, int x, int y, int width, const QString &text);
// The small "R" button beside a spin button, 17 by 20.
QPushButton *resetButton(QWidget *page, const char *name, int x, int y, const QString &hint = QString());
// A vertical spin button, 18 by 21 unless given.
UpDown *upDown(QWidget *page, const char *name, int x, int y, int minimum, int maximum, const QString &hint,
               int width = 18, int height = 21);
// A horizontal track bar, 89 by 17, with ticks below.
QSlider *trackBar(QWidget *page, const char *name, int x, int y, int minimum, int maximum, int tickInterval);

// The spacing row of a drawn tab: character spacing and line spacing, each a spin button
// with its "R" button.
struct SpacingControls {
    QPushButton *charSpacingReset;
    UpDown *charSpacingSpin;
    QPushButton *lineSpacingReset;
    UpDown *lineSpacingSpin;
};
// The designed names of the row's controls, left to right.
struct SpacingNames {
    const char *charCaption, *charReset, *charSpin, *lineCaption, *lineReset, *lineSpin;
};
// The row with its captions at height y; the line-spacing caption starts at lineCaptionX.
SpacingControls spacingRow(QWidget *page, const SpacingNames &names, int y, int lineCaptionX,
                           const QString &lineResetHint);

// The foot of a drawn tab: the line width with its colour, the red, black and background
// colour buttons, the special ink and the redraw button.
struct InkControls {
    QLineEdit *lineWidthEdit;
    QPushButton *lineColourButton;
    QPushButton *redInkButton;
    QPushButton *blackInkButton;
    QPushButton *backgroundColourButton;
    QPushButton *specialInkButton;
    QPushButton *redrawButton;
};
// The designed names of the foot's controls, in the order of InkControls after the caption.
struct InkNames {
    const char *caption, *lineWidth, *lineColour, *red, *black, *background, *special, *redraw;
};
InkControls inkFoot(QWidget *page, const InkNames &names);

} // namespace form
} // namespace orvane
