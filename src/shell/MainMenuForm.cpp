#include "shell/MainMenuForm.h"

#include "document/StampDocument.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace orvane {
namespace {

QMenu *menu(QWidget *parent, const char *name, const QString &title)
{
    auto *m = new QMenu(title, parent);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

QAction *item(QMenu *menu, const char *name, const QString &text, bool checkable = false)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    return action;
}

QAction *separator(QMenu *menu, const char *name)
{
    QAction *action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

void MainMenuForm::setupUi(QMenuBar *menuBar)
{
    File1 = menu(menuBar, "File1", QStringLiteral("ﾌｧｲﾙ(&F)"));
    newfile = item(File1, "newfile", QStringLiteral("設定のリセット (&N) "));
    openfile = item(File1, "openfile", QStringLiteral("設定ﾌｧｲﾙを開く(&L) ..."));
    resave = item(File1, "resave", QStringLiteral("上書き保存(&W)"));
    saveas = item(File1, "saveas", QStringLiteral("名前を付けて保存(&S) ..."));
    GazoSave = item(File1, "GazoSave", QStringLiteral("画像をﾌｧｲﾙに保存(&G) ..."));
    logview = item(File1, "logview", QStringLiteral("印影転送ﾛｸﾞの表示(&V) ..."));
    N1 = separator(File1, "N1");
    Orvane1 = item(File1, "Orvane1", QStringLiteral("Orvane の 終了(&E)"));

    SET1 = menu(menuBar, "SET1", QStringLiteral("ｵﾌﾟｼｮﾝ設定(&O)"));
    stpass = item(SET1, "stpass", QStringLiteral("起動時ﾊﾟｽﾜｰﾄﾞ設定(&L) ..."));
    OptLock = item(SET1, "OptLock", QStringLiteral("名前変更のﾛｯｸ(&N) ..."));
    N8 = separator(SET1, "N8");
    aka1 = item(SET1, "aka1", QStringLiteral("赤ｲﾝｸ色設定(&R) ..."));
    kuro1 = item(SET1, "kuro1", QStringLiteral("黒ｲﾝｸ色設定(&B) ..."));
    nengo = item(SET1, "nengo", QStringLiteral("日付印の年号設定(&Y) ..."));
    anglebmp = item(SET1, "anglebmp", QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ印の傾斜(&A) ..."));
    setpass = item(SET1, "setpass", QStringLiteral("ﾌｧｲﾙ別ﾊﾟｽﾜｰﾄﾞ設定(&P) ..."));

    SET2 = menu(menuBar, "SET2", QStringLiteral("状態設定(&J)"));
    Iconst = item(SET2, "Iconst", QStringLiteral("起動時のｱｲｺﾝ化(&S)"), true);
    IconDisp = item(SET2, "IconDisp", QStringLiteral("ﾀｽｸﾊﾞｰへのｱｲｺﾝ表示(&I)"), true);
    TaskDisp = item(SET2, "TaskDisp", QStringLiteral("ﾀｽｸﾄﾚｲへのｱｲｺﾝ表示(&T)"), true);
    DefaultStart = item(SET2, "DefaultStart", QStringLiteral("前回終了時の設定で起動(&D)"), true);
    IconAfterClip = item(SET2, "IconAfterClip", QStringLiteral("印影転送後のｱｲｺﾝ化(&M)"), true);
    onepoint = item(SET2, "onepoint", QStringLiteral("ﾜﾝﾎﾟｲﾝﾄの表示(&P)"), true);
    clipclr = item(SET2, "clipclr", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞのｸﾘｱ(&B)"));
    N7 = separator(SET2, "N7");
    italicmode = item(SET2, "italicmode", QStringLiteral("縦書きﾌｫﾝﾄを使用する(&V)"), true);
    hidukegedan = item(SET2, "hidukegedan", QStringLiteral("日付印の下段複数行化(&G)"), true);
    Komojilft = item(SET2, "Komojilft", QStringLiteral("日付印小文字を左側へ(&K)"), true);
    hiduke2jusen = item(SET2, "hiduke2jusen", QStringLiteral("日付印外枠の二重線化(&H)"), true);
    Name2jusen = item(SET2, "Name2jusen", QStringLiteral("ﾈｰﾑ印外枠の二重線化(&N)"), true);
    Kaku2jusen = item(SET2, "Kaku2jusen", QStringLiteral("角形印外枠の二重線化(&O)"), true);
    clippasschk = item(SET2, "clippasschk", QStringLiteral("印影転送時のﾊﾟｽﾜｰﾄﾞﾁｪｯｸ(&W)"), true);
    Logout = item(SET2, "Logout", QStringLiteral("印影転送時のﾛｸﾞ出力(&L)"), true);
    dateoutimg = item(SET2, "dateoutimg", QStringLiteral("印影ﾅﾝﾊﾞｰの出力(&N)"), true);
    Jikanoutimg = item(SET2, "Jikanoutimg", QStringLiteral("日付印での転送時間出力(&J)"), true);
    Kasuremenu = item(SET2, "Kasuremenu", QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ印のかすれ(&R)"), true);
    clipin = menu(SET2, "clipin", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力形式(&C)"));
    SET2->addMenu(clipin);
    wmfmode = item(clipin, "wmfmode", QStringLiteral("ﾒﾀﾌｧｲﾙ 形式(&M)"), true);
    bmpmode = item(clipin, "bmpmode", QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟ形式(&B)"), true);

    Help1 = menu(menuBar, "Help1", QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    readme1 = item(Help1, "readme1", QStringLiteral("取説ﾄﾞｷｭﾒﾝﾄの表示(&D) ..."));
    tp1 = item(Help1, "tp1", QStringLiteral("開発ﾋｽﾄﾘｰの表示(&H) ..."));
    N2 = separator(Help1, "N2");
    About1 = item(Help1, "About1", QStringLiteral("Orvaneﾊﾞｰｼﾞｮﾝ情報(&V) ..."));

    for (QMenu *top : {File1, SET1, SET2, Help1})
        menuBar->addMenu(top);
}

void MainMenuForm::showDocument(const StampDocument &doc)
{
    const GeneralSettings &g = doc.General;
    italicmode->setChecked(g.TateItalic);
    hidukegedan->setChecked(g.GedanMode);
    Komojilft->setChecked(g.KomojiLeft);
    hiduke2jusen->setChecked(g.Hiduke2jusen);
    Name2jusen->setChecked(g.Name2jusen);
    Kaku2jusen->setChecked(g.Kaku2jusen);
    clippasschk->setChecked(g.ClipPassChk);
    Logout->setChecked(g.LogoutMode);
    dateoutimg->setChecked(g.DateoutMode);
    Jikanoutimg->setChecked(g.TimeoutMode);
    Kasuremenu->setChecked(g.KasureSet);
    const ClipModeIndications shown = indicationsFor(g.clipMode);
    bmpmode->setChecked(shown.bmpChecked);
    wmfmode->setChecked(shown.wmfChecked);
}

} // namespace orvane
