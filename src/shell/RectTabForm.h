#pragma once

class QLabel;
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
    QLabel *Label10, *Label12, *Label13, *Label29, *Label26, *Label27, *Label28, *Label14, *Label23,
        *Label24, *Label11;
    QLineEdit *Edit12, *Edit13, *Edit14, *Edit19, *Edit20, *Edit21;
    QPlainTextEdit *Memo1;
    QPushButton *Button20, *Button21, *Button22, *Button23, *Button24, *Button25, *Button26, *Button27,
        *Button38, *Button39, *Button43;
    QRadioButton *RadioButton3, *RadioButton4;
    QSlider *TrackBar3;
    UpDown *UpDown7, *UpDown8, *UpDown9, *UpDown10, *UpDown11;

    void setupUi(QWidget *page);
    void showDocument(const StampDocument &doc);
    // Rounding for rectangles, or the polygon controls, as the last render decided.
    void enableShapeControls(const RectTabControls &controls);
};

} // namespace orvane
