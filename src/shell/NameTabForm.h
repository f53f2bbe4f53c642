#pragma once

#include "shell/TabFormHelpers.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace orvane {

struct StampDocument;

// The controls of the tab "ネーム印" (name stamp), placed in the tab's page.
struct NameTabForm {
    // The name (Edit7 under Memo3), its size (Edit8) and font (Button9).
    QLineEdit *nameEdit;
    QPlainTextEdit *nameMemo;
    QLineEdit *sizeEdit;
    QPushButton *fontButton;
    // Writing direction (RadioButton1, RadioButton2).
    QRadioButton *verticalRadio;
    QRadioButton *horizontalRadio;
    // Character width ratio (Label8, Button19, TrackBar2) and frame ratio (Label5, Button12, TrackBar1).
    QLabel *charRatioLabel;
    QPushButton *charRatioReset;
    QSlider *charRatioSlider;
    QLabel *frameRatioLabel;
    QPushButton *frameRatioReset;
    QSlider *frameRatioSlider;
    form::SpacingControls spacing;
    // The rectangular frame (CheckBox1) and its corner rounding (Edit17).
    QCheckBox *rectangleCheck;
    QLineEdit *roundingEdit;
    form::InkControls ink;

    void setupUi(QWidget *page);
    void showDocument(const StampDocument &doc);
};

} // namespace orvane
