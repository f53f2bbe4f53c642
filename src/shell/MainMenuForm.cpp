/*
 * Builds the main window's menu bar from four top menus of named actions, and sets the state
 * menu's check marks from the document's GeneralSettings. Each QMenu is created with the menu bar
 * or the state menu as its Qt parent, which owns it. The four top menus are added to the bar only
 * at the end of setupUi. showDocument sets only the checks that correspond to GeneralSettings
 * fields. The checks for name lock, start minimised, taskbar and tray icons, default start and
 * hints are not set there.
 */
#include "shell/MainMenuForm.h"

#include "document/StampDocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orvane {
namespace {

// The menu is only parented here, not added. Its caller must add it to the bar or to a parent
// menu.
QMenu *menu(QWidget *parent, const char *name, const QString &title)
{
    auto *m = new QMenu(title, parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// The action is owned by its menu and named as in the form's design. It is checkable only when
// asked.
QAction *item(QMenu *menu, const char *name, const QString &text, bool checkable = false)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

void separator(QMenu *menu, const char *name)
{
    // addSeparator returns the separator's action, so it can be named and found by name like the
    // other items.
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

void MainMenuForm::setupUi(QMenuBar *menuBar)
{
    // As in Qt, the character after "&" in each title becomes the item's mnemonic key.
    fileMenu = menu(menuBar, "File1", QStringLiteral("ﾌｧｲﾙ(&F)"));
    resetItem = item(fileMenu, "newfile", QStringLiteral("設定のリセット (&N) "));
    openItem = item(fileMenu, "openfile", QStringLiteral("設定ﾌｧｲﾙを開く(&L) ..."));
    saveItem = item(fileMenu, "resave", QStringLiteral("上書き保存(&W)"));
    saveAsItem = item(fileMenu, "saveas", QStringLiteral("名前を付けて保存(&S) ..."));
    saveImageItem = item(fileMenu, "GazoSave", QStringLiteral("画像をﾌｧｲﾙに保存(&G) ..."));
    viewLogItem = item(fileMenu, "logview", QStringLiteral("印影転送ﾛｸﾞの表示(&V) ..."));
    separator(fileMenu, "N1");
    exitItem = item(fileMenu, "Orvane1", QStringLiteral("Orvane の 終了(&E)"));

    optionsMenu = menu(menuBar, "SET1", QStringLiteral("ｵﾌﾟｼｮﾝ設定(&O)"));
    startPasswordItem = item(optionsMenu, "stpass", QStringLiteral("起動時ﾊﾟｽﾜｰﾄﾞ設定(&L) ..."));
    nameLockItem = item(optionsMenu, "OptLock", QStringLiteral("名前変更のﾛｯｸ(&N) ..."), true);
    separator(optionsMenu, "N8");
    redInkItem = item(optionsMenu, "aka1", QStringLiteral("赤ｲﾝｸ色設定(&R) ..."));
    blackInkItem = item(optionsMenu, "kuro1", QStringLiteral("黒ｲﾝｸ色設定(&B) ..."));
    eraItem = item(optionsMenu, "nengo", QStringLiteral("日付印の年号設定(&Y) ..."));
    tiltItem = item(optionsMenu, "anglebmp", QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ印の傾斜(&A) ..."));
    filePasswordItem = item(optionsMenu, "setpass", QStringLiteral("ﾌｧｲﾙ別ﾊﾟｽﾜｰﾄﾞ設定(&P) ..."));

    stateMenu = menu(menuBar, "SET2", QStringLiteral("状態設定(&J)"));
    startMinimisedItem = item(stateMenu, "Iconst", QStringLiteral("起動時のｱｲｺﾝ化(&S)"), true);
    taskbarIconItem = item(stateMenu, "IconDisp", QStringLiteral("ﾀｽｸﾊﾞｰへのｱｲｺﾝ表示(&I)"), true);
    trayIconItem = item(stateMenu, "TaskDisp", QStringLiteral("ﾀｽｸﾄﾚｲへのｱｲｺﾝ表示(&T)"), true);
    defaultStartItem = item(stateMenu, "DefaultStart", QStringLiteral("前回終了時の設定で起動(&D)"), true);
    minimiseAfterTransferItem = item(stateMenu, "IconAfterClip", QStringLiteral("印影転送後のｱｲｺﾝ化(&M)"), true);
    hintsItem = item(stateMenu, "onepoint", QStringLiteral("ﾜﾝﾎﾟｲﾝﾄの表示(&P)"), true);
    // This is the only plain command in the state menu; every other action there is a check item.
    clearClipboardItem = item(stateMenu, "clipclr", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞのｸﾘｱ(&B)"));
    separator(stateMenu, "N7");
    verticalFontItem = item(stateMenu, "italicmode", QStringLiteral("縦書きﾌｫﾝﾄを使用する(&V)"), true);
    lowerLinesItem = item(stateMenu, "hidukegedan", QStringLiteral("日付印の下段複数行化(&G)"), true);
    smallTextLeftItem = item(stateMenu, "Komojilft", QStringLiteral("日付印小文字を左側へ(&K)"), true);
    dateDoubleFrameItem = item(stateMenu, "hiduke2jusen", QStringLiteral("日付印外枠の二重線化(&H)"), true);
    nameDoubleFrameItem = item(stateMenu, "Name2jusen", QStringLiteral("ﾈｰﾑ印外枠の二重線化(&N)"), true);
    rectDoubleFrameItem = item(stateMenu, "Kaku2jusen", QStringLiteral("角形印外枠の二重線化(&O)"), true);
    transferPasswordItem = item(stateMenu, "clippasschk", QStringLiteral("印影転送時のﾊﾟｽﾜｰﾄﾞﾁｪｯｸ(&W)"), true);
    transferLogItem = item(stateMenu, "Logout", QStringLiteral("印影転送時のﾛｸﾞ出力(&L)"), true);
    stampNumberItem = item(stateMenu, "dateoutimg", QStringLiteral("印影ﾅﾝﾊﾞｰの出力(&N)"), true);
    transferTimeItem = item(stateMenu, "Jikanoutimg", QStringLiteral("日付印での転送時間出力(&J)"), true);
    fadedInkItem = item(stateMenu, "Kasuremenu", QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ印のかすれ(&R)"), true);
    // The output-format submenu is parented to the state menu and added as its last entry. Its two
    // items are checkable but belong to no QActionGroup, so showDocument sets each check
    // separately.
    outputFormatMenu = menu(stateMenu, "clipin", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力形式(&C)"));
    stateMenu->addMenu(outputFormatMenu);
    metafileFormatItem = item(outputFormatMenu, "wmfmode", QStringLiteral("ﾒﾀﾌｧｲﾙ 形式(&M)"), true);
    bitmapFormatItem = item(outputFormatMenu, "bmpmode", QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ形式(&B)"), true);

    helpMenu = menu(menuBar, "Help1", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    manualItem = item(helpMenu, "readme1", QStringLiteral("取説ﾄﾞｷｭﾒﾝﾄの表示(&D) ..."));
    historyItem = item(helpMenu, "tp1", QStringLiteral("開発ﾋｽﾄﾘｰの表示(&H) ..."));
    separator(helpMenu, "N2");
    versionItem = item(helpMenu, "About1", QStringLiteral("Orvaneﾊﾞｰｼﾞｮﾝ情報(&V) ..."));

    // The list's order is the bar's order: file, options, state, help.
    for (QMenu *top : {fileMenu, optionsMenu, stateMenu, helpMenu})
        menuBar->addMenu(top);
}

void MainMenuForm::showDocument(const StampDocument &doc)
{
    const GeneralSettings &g = doc.General;
    verticalFontItem->setChecked(g.TateItalic);
    lowerLinesItem->setChecked(g.GedanMode);
    smallTextLeftItem->setChecked(g.KomojiLeft);
    dateDoubleFrameItem->setChecked(g.Hiduke2jusen);
    nameDoubleFrameItem->setChecked(g.Name2jusen);
    rectDoubleFrameItem->setChecked(g.Kaku2jusen);
    transferPasswordItem->setChecked(g.ClipPassChk);
    transferLogItem->setChecked(g.LogoutMode);
    stampNumberItem->setChecked(g.DateoutMode);
    transferTimeItem->setChecked(g.TimeoutMode);
    fadedInkItem->setChecked(g.KasureSet);
    // Both format checks come from one indicationsFor call on clipMode. Neither is derived from
    // the other.
    const ClipModeIndications shown = indicationsFor(g.clipMode);
    bitmapFormatItem->setChecked(shown.bitmapChecked);
    metafileFormatItem->setChecked(shown.metafileChecked);
}

} // namespace orvane
