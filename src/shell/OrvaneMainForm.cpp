/*
 * Builds every widget of the main window at fixed pixel positions: the menu bar, the tray, a tool
 * row, the preview area, the stamp tabs, the output-size row and a two-panel status bar. setupUi
 * runs the sub-setups in order, and the window then takes a fixed size. The tab pages come from
 * the stampKinds() table, and each page is handed to its tab form by kind. Every widget gets an
 * objectName from its designed name, so it can be found later.
 */
#include "shell/OrvaneMainForm.h"

#include "platform/ProgramIcon.h"
#include "render/StampKinds.h"
#include "shell/FileActionIcons.h"
#include "shell/FormPlacement.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

#include <array>

namespace orvane {

using form::caption;
using form::place;

namespace {

// Each line is a one-pixel strip across the whole client width; Mid at y 0 and Light at y 1 form
// the rule above the tool row.
void line(QWidget *client, const char *name, int y, QPalette::ColorRole colour)
{
    auto *shape = place<QFrame>(client, name, 0, y, OrvaneMainForm::kClientWidth, 1);
    shape->setAutoFillBackground(true);
    shape->setBackgroundRole(colour);
}

// Speed buttons share y 11 and a size of 24 by 21; NoFocus keeps a click from taking keyboard
// focus.
QToolButton *speedButton(QWidget *client, const char *name, int x, const QIcon &icon, const QString &hint)
{
    auto *button = place<QToolButton>(client, name, x, 11, 24, 21);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// The height of 21 matches the speed buttons in the same row.
QPushButton *pushButton(QWidget *client, const char *name, int x, int y, int width, const QString &text)
{
    auto *button = place<QPushButton>(client, name, x, y, width, 21);
    button->setText(text);
    return button;
}

// A sunken frame gives the plain panel look shared by the output-format panel and the status
// panels.
QLabel *panelLabel(QWidget *parent, const char *name, int x, int y, int width, int height)
{
    auto *panel = place<QLabel>(parent, name, x, y, width, height);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

} // namespace

void OrvaneMainForm::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("OrvaneMain"));
    window->setWindowTitle(QStringLiteral("Orvane"));
    // With CustomizeWindowHint only the listed buttons appear, so the window gets minimise and
    // close but no maximise.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    // The 20 pixels taken off are the status bar's height, set in setupStatusBar.
    client->setFixedSize(kClientWidth, kClientHeight - 20);
    window->setCentralWidget(client);

    // The menu and tray forms are built before the client widgets; the tray form is given the
    // window itself.
    menu.setupUi(window->menuBar());
    tray.setupUi(window);
    setupToolRow(client);
    setupPreview(client);
    setupTabs(client);
    setupStatusBar(window);

    // The menu bar, the client area and the status bar fix the window's size.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OrvaneMainForm::setupToolRow(QWidget *client)
{
    line(client, "Shape1", 0, QPalette::Mid);
    line(client, "Shape2", 1, QPalette::Light);
    // The buttons sit 24 apart at x 12, 36, 60 and 84, so they touch; the format panel ends at
    // 269, the preview panel's right edge.
    resetButton = speedButton(client, "SpeedButton3", 12, resetIcon(), QStringLiteral("設定のﾘｾｯﾄ"));
    openButton = speedButton(client, "SpeedButton1", 36, openIcon(), QStringLiteral("設定ﾌｧｲﾙを開く"));
    saveButton = speedButton(client, "SpeedButton2", 60, saveIcon(), QStringLiteral("上書き保存"));
    saveAsButton = speedButton(client, "SpeedButton4", 84, saveAsIcon(), QStringLiteral("名前を付けて保存"));
    outputFormatButton = pushButton(client, "Button29", 108, 11, 70, QStringLiteral("BMP/WMF"));
    outputFormatPanel = panelLabel(client, "Panel3", 179, 11, 90, 20);
    outputFormatPanel->setAlignment(Qt::AlignCenter);
    outputFormatPanel->setToolTip(QStringLiteral("ダブルクリックで変更できます"));
}

void OrvaneMainForm::setupPreview(QWidget *client)
{
    // The two icon labels sit at the panel's top-left corner and start hidden; the preview label
    // covers the whole panel above them.
    previewPanel = place<QFrame>(client, "Panel1", 12, 33, 257, 257);
    previewPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    programIconLabel = place<QLabel>(previewPanel, "Image3", 0, 0, 32, 32);
    programIconLabel->setPixmap(programIcon().pixmap(32, 32));
    programIconLabel->hide();
    applicationIconLabel = place<QLabel>(previewPanel, "Image4", 0, 0, 32, 32);
    applicationIconLabel->hide();
    preview = place<QLabel>(previewPanel, "Image1", 0, 0, 257, 257);
    preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    preview->setToolTip(QStringLiteral("右ｸﾘｯｸでｻﾌﾞﾒﾆｭｰが開きます"));
    // The preview's context menu is attached to the preview label itself.
    previewMenu.setupUi(preview);

    backgroundPictureButton = pushButton(client, "Button40", 12, 296, 157, QStringLiteral("背景への画像ファイル読込"));
    clearBackgroundButton = pushButton(client, "Button41", 172, 296, 97, QStringLiteral("背景画像消去"));
    saveImageButton = pushButton(client, "Button42", 12, 320, 157, QStringLiteral("印影画像をファイルに保存"));
    checkSizeButton = pushButton(client, "Button33", 172, 320, 97, QStringLiteral("出力ｻｲｽﾞ確認"));

    // This panel has the preview panel's exact rectangle and is created later, so it lies above
    // it; it starts hidden.
    sizePreviewPanel = place<QFrame>(client, "Panel4", 12, 33, 257, 257);
    sizePreviewPanel->setAutoFillBackground(true);
    sizePreviewPanel->setBackgroundRole(QPalette::Dark);
    sizePreview = place<QLabel>(sizePreviewPanel, "Image2", 0, 0, 257, 257);
    sizePreviewPanel->hide();
}

void OrvaneMainForm::setupTabs(QWidget *client)
{
    tabs = place<QTabWidget>(client, "PageControl1", 280, 12, 249, 305);
    // Pages are indexed by kind value, and each page needs stampKinds() to list its kind; for
    // example, kind value 0 is named TabSheet1. Tab order follows the table's order.
    std::array<QWidget *, kStampKindCount> pages{};
    for (const StampKindRow &kind : stampKinds()) {
        QWidget *&page = pages.at(static_cast<std::size_t>(kind.kind));
        page = new QWidget;
        page->setObjectName(QStringLiteral("TabSheet%1").arg(static_cast<int>(kind.kind) + 1));
        tabs->addTab(page, QString::fromUtf16(kind.title));
    }
    // Forms are matched to pages by kind, not by tab position, so reordering the table moves tabs
    // without mixing up their contents.
    date.setupUi(pages.at(static_cast<std::size_t>(StampKind::DateStamp)));
    name.setupUi(pages.at(static_cast<std::size_t>(StampKind::NameStamp)));
    rect.setupUi(pages.at(static_cast<std::size_t>(StampKind::RectStamp)));
    clip.setupUi(pages.at(static_cast<std::size_t>(StampKind::ClipStamp)));

    caption<QLabel>(client, "Label9", 280, 324, QStringLiteral("出力ｻｲｽﾞ"));
    // The edit holds at most four characters, has input methods turned off and starts at 256.
    outputSizeEdit = place<QLineEdit>(client, "Edit11", 336, 320, 37, 20);
    QFont bold = outputSizeEdit->font();
    bold.setBold(true);
    outputSizeEdit->setFont(bold);
    outputSizeEdit->setMaxLength(4);
    outputSizeEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    outputSizeEdit->setText(QStringLiteral("256"));
    transferButton = pushButton(client, "Button1", 376, 320, 153, QStringLiteral("クリップボードへ転送"));
}

void OrvaneMainForm::setupStatusBar(QMainWindow *window)
{
    // The status bar is the client width wide and 20 high, which fills the height taken off the
    // client area.
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);
    statusBar->setFixedSize(kClientWidth, 20);
    // Both panels are placed at 0,0; addWidget then lays them out from left to right.
    fileStatus = panelLabel(statusBar, "StatusPanel0", 0, 0, kFileStatusWidth, 18);
    formatStatus = panelLabel(statusBar, "StatusPanel1", 0, 0, kFormatStatusWidth, 18);
    for (QLabel *panel : {fileStatus, formatStatus}) {
        // Fixing the width at the placed size keeps the status bar from stretching or shrinking
        // the panels.
        panel->setFixedWidth(panel->width());
        panel->setTextInteractionFlags(Qt::NoTextInteraction);
        // The panels take no mouse input, so clicks reach the status bar beneath them.
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        statusBar->addWidget(panel);
    }
    window->setStatusBar(statusBar);
}

} // namespace orvane
