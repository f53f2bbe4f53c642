#pragma once

class QLabel;
class QTextEdit;
class QPushButton;
class QWidget;

namespace orvane {

// The controls of the tab "拡張印" (clip stamp), placed in the tab's page.
struct ClipTabForm {
    QLabel *Label16;
    QLabel *Panel2;   // the side file's name
    QTextEdit *Memo4;
    QPushButton *Button30, *Button31;

    void setupUi(QWidget *page);
};

} // namespace orvane
