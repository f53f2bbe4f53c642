/*
 * Builds the preview's pop-up menu, parented to the preview widget, with five actions. Each action
 * gets an object name so it can be found by name.
 */
#include "shell/PreviewMenuForm.h"

#include <QAction>
#include <QMenu>

namespace orvane {

void PreviewMenuForm::setupUi(QWidget *preview)
{
    menu = new QMenu(preview);
    menu->setObjectName(QStringLiteral("PopupMenu3"));
    // Each item is appended, so the order of the calls below is the menu's order.
    const auto item = [this](const char *name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    saveImageItem = item("imagesave1", QStringLiteral("印影画像をﾌｧｲﾙに保存"));
    backgroundItem = item("haikei", QStringLiteral("背景への画像ﾌｧｲﾙ読込"));
    clearBackgroundItem = item("haikeireset", QStringLiteral("背景画像の消去"));
    checkSizeItem = item("prevw", QStringLiteral("出力ｻｲｽﾞの確認"));
    clearClipboardItem = item("clipclear", QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞのｸﾘｱ"));
}

} // namespace orvane
