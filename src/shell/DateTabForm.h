#pragma once

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvane {

class UpDown;
struct StampDocument;

// The controls of the tab "日付印" (date stamp), placed in the tab's page.
struct DateTabForm {
    QLabel *Label1, *Label2, *Label18, *Label15, *Label21, *Label22, *Label25, *Label7;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit10, *Edit15, *Edit16, *Edit18;
    QPlainTextEdit *Memo2, *Memo5;
    QPushButton *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button13, *Button15,
        *Button16, *Button28, *Button32, *Button36, *Button37;
    UpDown *UpDown1, *UpDown2, *UpDown5, *UpDown6;
    QCheckBox *CheckBox2;

    void setupUi(QWidget *page);
    // Shows the date stamp's fields (the lower-band layout is the render's to set).
    void showDocument(const StampDocument &doc);
    // The lower band as one line (Edit3, small text beside it) or as lines (Memo5).
    void layOutLowerBand(bool multiLine);
};

} // namespace orvane
