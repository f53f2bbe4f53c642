#pragma once

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;

namespace orvane {

class UpDown;
struct StampDocument;

// The controls of the tab "ネーム印" (name stamp), placed in the tab's page.
struct NameTabForm {
    QLabel *Label3, *Label4, *Label8, *Label5, *Label19, *Label20, *Label17, *Label6;
    QLineEdit *Edit7, *Edit8, *Edit9, *Edit17;
    QPlainTextEdit *Memo3;
    QPushButton *Button8, *Button9, *Button10, *Button11, *Button12, *Button14, *Button17, *Button18,
        *Button19, *Button34, *Button35;
    QRadioButton *RadioButton1, *RadioButton2;
    QSlider *TrackBar1, *TrackBar2;
    UpDown *UpDown3, *UpDown4;
    QCheckBox *CheckBox1;

    void setupUi(QWidget *page);
    void showDocument(const StampDocument &doc);
};

} // namespace orvane
