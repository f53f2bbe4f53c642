#pragma once

#include "shell/TabFormHelpers.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace orvane {

class UpDown;
struct RectTabControls;
struct StampDocument;

// The controls of the tab "角型印" (rect stamp), placed in the tab's page.
struct RectTabForm {
    // The text (Memo1), its size (Edit13) and font (Button22); the corner rounding (Edit14).
    QPlainTextEdit *textMemo;
    QLineEdit *sizeEdit;
    QLineEdit *roundingEdit;
    QPushButton *fontButton;
    // Writing direction (RadioButton4, RadioButton3).
    QRadioButton *verticalRadio;
    QRadioButton *horizontalRadio;
    // The frame's shift (UpDown10 across, UpDown9 down, Button43 resets both).
    UpDown *frameShiftXSpin;
    UpDown *frameShiftYSpin;
    QPushButton *frameShiftReset;
    // The polygon: corners (Edit19), start angle (Edit20), diameter (Edit21, UpDown11).
    QLineEdit *cornersEdit;
    QLineEdit *startAngleEdit;
    QLineEdit *diameterEdit;
    UpDown *diameterSpin;
    // The frame's aspect ratio (Button26, TrackBar3).
    QPushButton *ratioReset;
    QSlider *ratioSlider;
    form::SpacingControls spacing;
    form::InkControls ink;

    void setupUi(QWidget *page);
    void showDocument(const StampDocument &doc);
    // Rounding for rectangles, or the polygon controls, as the last render decided.
    void enableShapeControls(const RectTabControls &controls);
};

} // namespace orvane
