#pragma once

#include "shell/TabFormHelpers.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace orvane {

class UpDown;
struct StampDocument;

// The controls of the tab "日付印" (date stamp), placed in the tab's page.
struct DateTabForm {
    // Upper band (Edit1 under Memo2, Edit4, Button5) and the date band's height (UpDown1, Button32).
    QLineEdit *upperEdit;
    QPlainTextEdit *upperMemo;
    QLineEdit *upperSizeEdit;
    QPushButton *upperFontButton;
    UpDown *dateHeightSpin;
    QPushButton *dateHeightReset;
    // Date band (Edit2, UpDown2, Edit5, Button6).
    QLineEdit *dateEdit;
    UpDown *dayOffsetSpin;
    QLineEdit *dateSizeEdit;
    QPushButton *dateFontButton;
    // Lower band on one line (Edit3, Edit6, Button7) or on several (Memo5).
    QLineEdit *lowerEdit;
    QLineEdit *lowerSizeEdit;
    QPushButton *lowerFontButton;
    QPlainTextEdit *lowerMemo;
    // The small text beside the lower band (Edit16, Edit15, Button28).
    QLineEdit *smallTextEdit;
    QLineEdit *smallSizeEdit;
    QPushButton *smallFontButton;
    form::SpacingControls spacing;
    // The rectangular frame (CheckBox2) and its corner rounding (Edit18).
    QCheckBox *rectangleCheck;
    QLineEdit *roundingEdit;
    form::InkControls ink;

    void setupUi(QWidget *page);
    // Shows the date stamp's fields (the lower-band layout is the render's to set).
    void showDocument(const StampDocument &doc);
    // The lower band as one line (small text beside it) or as lines in the memo.
    void layOutLowerBand(bool multiLine);
};

} // namespace orvane
