#include "shell/OrvaneMainForm.h"

#include "platform/ProgramIcon.h"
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

namespace orvane {

using form::caption;
using form::place;

namespace {

QFrame *line(QWidget *client, const char *name, int y, QPalette::ColorRole colour)
{
    auto *shape = place<QFrame>(client, name, 0, y, OrvaneMainForm::kClientWidth, 1);
    shape->setAutoFillBackground(true);
    shape->setBackgroundRole(colour);
    return shape;
}

QToolButton *speedButton(QWidget *client, const char *name, int x, const QIcon &icon, const QString &hint)
{
    auto *button = place<QToolButton>(client, name, x, 11, 24, 21);
    button->setIcon(icon);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QPushButton *pushButton(QWidget *client, const char *name, int x, int y, int width, const QString &text)
{
    auto *button = place<QPushButton>(client, name, x, y, width, 21);
    button->setText(text);
    return button;
}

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
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));

    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(kClientWidth, kClientHeight - 20);
    window->setCentralWidget(client);

    menu.setupUi(window->menuBar());
    setupToolRow(client);
    setupPreview(client);
    setupTabs(client);
    setupStatusBar(window);

    // The menu bar, the client area and the status bar fix the window's size.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void OrvaneMainForm::setupToolRow(QWidget *client)
{
    Shape1 = line(client, "Shape1", 0, QPalette::Mid);
    Shape2 = line(client, "Shape2", 1, QPalette::Light);
    SpeedButton3 = speedButton(client, "SpeedButton3", 12, resetIcon(), QStringLiteral("設定のﾘｾｯﾄ"));
    SpeedButton1 = speedButton(client, "SpeedButton1", 36, openIcon(), QStringLiteral("設定ﾌｧｲﾙを開く"));
    SpeedButton2 = speedButton(client, "SpeedButton2", 60, saveIcon(), QStringLiteral("上書き保存"));
    SpeedButton4 = speedButton(client, "SpeedButton4", 84, saveAsIcon(), QStringLiteral("名前を付けて保存"));
    Button29 = pushButton(client, "Button29", 108, 11, 70, QStringLiteral("BMP/WMF"));
    Panel3 = panelLabel(client, "Panel3", 179, 11, 90, 20);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setToolTip(QStringLiteral("ダブルクリックで変更できます"));
}

void OrvaneMainForm::setupPreview(QWidget *client)
{
    Panel1 = place<QFrame>(client, "Panel1", 12, 33, 257, 257);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image3 = place<QLabel>(Panel1, "Image3", 0, 0, 32, 32);
    Image3->setPixmap(programIcon().pixmap(32, 32));
    Image3->hide();
    Image4 = place<QLabel>(Panel1, "Image4", 0, 0, 32, 32);
    Image4->hide();
    Image1 = place<QLabel>(Panel1, "Image1", 0, 0, 257, 257);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setToolTip(QStringLiteral("右ｸﾘｯｸでｻﾌﾞﾒﾆｭｰが開きます"));

    Button40 = pushButton(client, "Button40", 12, 296, 157, QStringLiteral("背景への画像ファイル読込"));
    Button41 = pushButton(client, "Button41", 172, 296, 97, QStringLiteral("背景画像消去"));
    Button42 = pushButton(client, "Button42", 12, 320, 157, QStringLiteral("印影画像をファイルに保存"));
    Button33 = pushButton(client, "Button33", 172, 320, 97, QStringLiteral("出力ｻｲｽﾞ確認"));

    Panel4 = place<QFrame>(client, "Panel4", 12, 33, 257, 257);
    Panel4->setAutoFillBackground(true);
    Panel4->setBackgroundRole(QPalette::Dark);
    Image2 = place<QLabel>(Panel4, "Image2", 0, 0, 257, 257);
    Panel4->hide();
}

void OrvaneMainForm::setupTabs(QWidget *client)
{
    PageControl1 = place<QTabWidget>(client, "PageControl1", 280, 12, 249, 305);
    const QString titles[] = {QStringLiteral("日付印"), QStringLiteral("ネーム印"), QStringLiteral("角型印"),
                              QStringLiteral("拡張印")};
    QWidget *pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(pages[i], titles[i]);
    }
    date.setupUi(pages[0]);
    name.setupUi(pages[1]);
    rect.setupUi(pages[2]);
    clip.setupUi(pages[3]);

    Label9 = caption<QLabel>(client, "Label9", 280, 324, QStringLiteral("出力ｻｲｽﾞ"));
    Edit11 = place<QLineEdit>(client, "Edit11", 336, 320, 37, 20);
    QFont bold = Edit11->font();
    bold.setBold(true);
    Edit11->setFont(bold);
    Edit11->setMaxLength(4);
    Edit11->setAttribute(Qt::WA_InputMethodEnabled, false);
    Edit11->setText(QStringLiteral("256"));
    Button1 = pushButton(client, "Button1", 376, 320, 153, QStringLiteral("クリップボードへ転送"));
}

void OrvaneMainForm::setupStatusBar(QMainWindow *window)
{
    StatusBar1 = new QStatusBar(window);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setFixedSize(kClientWidth, 20);
    StatusPanel0 = panelLabel(StatusBar1, "StatusPanel0", 0, 0, kStatusPanel0Width, 18);
    StatusPanel1 = panelLabel(StatusBar1, "StatusPanel1", 0, 0, kStatusPanel1Width, 18);
    for (QLabel *panel : {StatusPanel0, StatusPanel1}) {
        panel->setFixedWidth(panel->width());
        panel->setTextInteractionFlags(Qt::NoTextInteraction);
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        StatusBar1->addWidget(panel);
    }
    window->setStatusBar(StatusBar1);
}

} // namespace orvane
