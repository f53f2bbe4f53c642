#pragma once

class QLabel;
class QPushButton;
class QWidget;

namespace orvane {

// The controls of the tab "拡張印" (clip stamp), placed in the tab's page.
struct ClipTabForm {
    QLabel *sideFileLabel;        // Panel2: the side file's name
    QPushButton *importButton;    // Button30: the picture from the clipboard
    QPushButton *clearButton;     // Button31

    void setupUi(QWidget *page);
};

} // namespace orvane
