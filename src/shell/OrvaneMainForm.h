#pragma once

#include "shell/ClipTabForm.h"
#include "shell/DateTabForm.h"
#include "shell/MainMenuForm.h"
#include "shell/NameTabForm.h"
#include "shell/PreviewMenuForm.h"
#include "shell/RectTabForm.h"
#include "shell/TrayMenuForm.h"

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
    static constexpr int kFileStatusWidth = 275;
    static constexpr int kFormatStatusWidth = 270;

    // Tool row: reset, open, save, save as (SpeedButton3, 1, 2, 4), the output-format
    // toggle (Button29) and the output format shown (Panel3).
    QToolButton *resetButton, *openButton, *saveButton, *saveAsButton;
    QPushButton *outputFormatButton;
    QLabel *outputFormatPanel;
    // The preview (Image1 in Panel1) with its pop-up menu, and the program's icons (Image3,
    // Image4).
    QFrame *previewPanel;
    QLabel *preview;
    QLabel *programIconLabel, *applicationIconLabel;
    // Under the preview: background picture, clear background (Button40, Button41), save
    // the picture, check the output size (Button42, Button33).
    QPushButton *backgroundPictureButton, *clearBackgroundButton, *saveImageButton, *checkSizeButton;
    // The output-size preview over the preview (Image2 in Panel4).
    QFrame *sizePreviewPanel;
    QLabel *sizePreview;
    // The tabs (PageControl1), the output size (Edit11) and the transfer (Button1).
    QTabWidget *tabs;
    QLineEdit *outputSizeEdit;
    QPushButton *transferButton;
    // Status bar (StatusBar1): the current file, the output format (its panels 0 and 1).
    QStatusBar *statusBar;
    QLabel *fileStatus, *formatStatus;

    DateTabForm date;
    NameTabForm name;
    RectTabForm rect;
    ClipTabForm clip;
    MainMenuForm menu;
    TrayMenuForm tray;   // the tray icon's two menus
    PreviewMenuForm previewMenu;

    void setupUi(QMainWindow *window);

private:
    void setupToolRow(QWidget *client);
    void setupPreview(QWidget *client);
    void setupTabs(QWidget *client);
    void setupStatusBar(QMainWindow *window);
};

} // namespace orvane
