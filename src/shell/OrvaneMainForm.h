#pragma once

#include "shell/ClipTabForm.h"
#include "shell/DateTabForm.h"
#include "shell/MainMenuForm.h"
#include "shell/NameTabForm.h"
#include "shell/RectTabForm.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace orvane {

// The main window's controls: the tool row, the preview, the four tabs, the output-size
// row, the status bar and the main menu, each at its fixed place in the 542 by 369 client
// area (the status bar takes its bottom 20 pixels).
struct OrvaneMainForm {
    static constexpr int kClientWidth = 542;
    static constexpr int kClientHeight = 369;
    static constexpr int kStatusPanel0Width = 275;
    static constexpr int kStatusPanel1Width = 270;

    QFrame *Shape1, *Shape2;
    QToolButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4;
    QPushButton *Button29;
    QLabel *Panel3;
    QFrame *Panel1;
    QLabel *Image1, *Image3, *Image4;
    QPushButton *Button40, *Button41, *Button42, *Button33;
    QTabWidget *PageControl1;
    QLabel *Label9;
    QLineEdit *Edit11;
    QPushButton *Button1;
    QStatusBar *StatusBar1;
    QLabel *StatusPanel0, *StatusPanel1;
    QFrame *Panel4;
    QLabel *Image2;

    DateTabForm date;
    NameTabForm name;
    RectTabForm rect;
    ClipTabForm clip;
    MainMenuForm menu;

    void setupUi(QMainWindow *window);

private:
    void setupToolRow(QWidget *client);
    void setupPreview(QWidget *client);
    void setupTabs(QWidget *client);
    void setupStatusBar(QMainWindow *window);
};

} // namespace orvane
