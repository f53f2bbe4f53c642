/*
 * Builds the tray icon's two pop-up menus from tables of entries and fills TrayMenuForm's action
 * pointers. buildMenu adds the actions in table order, a separator for the caption "-", names each
 * one, and stores it through a pointer-to-member when the entry has one. setupUi then finds the
 * transfer items by name, so leftMenu must be built before that lookup.
 */
#include "shell/TrayMenuForm.h"

#include <QAction>
#include <QMenu>

namespace orvane {
namespace {

// One entry of a menu: its designed name and caption ("-" for a separator) and the member
// that holds it, if any.
struct Entry {
    const char *name;
    const char *caption;
    // A pointer-to-member lets one table fill any QAction* field of the form; entries without one
    // are reachable only by their name.
    QAction *TrayMenuForm::*member = nullptr;
};

QMenu *buildMenu(QWidget *owner, const char *name, std::initializer_list<Entry> entries, TrayMenuForm &form)
{
    auto *menu = new QMenu(owner);
    menu->setObjectName(QString::fromLatin1(name));
    for (const Entry &entry : entries) {
        const QString caption = QString::fromUtf8(entry.caption);
        // Separators are actions too, so they are named like the others.
        QAction *action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.member)
            form.*entry.member = action;
    }
    return menu;
}

} // namespace

void TrayMenuForm::setupUi(QWidget *owner)
{
    leftMenu = buildMenu(owner, "PopupMenu1",
                         {{"resize1", "元のｻｲｽﾞに戻す", &TrayMenuForm::restoreItem},
                          {"N4", "-"},
                          {"bmpwmf", "BMP/WMF切り替え", &TrayMenuForm::formatToggleItem},
                          {"in1", "日付印をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"},
                          {"in2", "ﾈｰﾑ印をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"},
                          {"in3", "角形印をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"},
                          {"in4", "拡張印をｸﾘｯﾌﾟﾎﾞｰﾄﾞへ"},
                          {"N3", "-"},
                          {"PopEnd1", "Orvane の 終了", &TrayMenuForm::exitItem}},
                         *this);
    // Kind 0 looks up "in1", kind 3 "in4"; these names must match the table above, or findChild
    // yields null.
    for (int kind = 0; kind < kStampKindCount; ++kind)
        transferItems[kind] = leftMenu->findChild<QAction *>(QStringLiteral("in%1").arg(kind + 1));
    // This menu has its own restore and exit actions, which TrayWiring connects to the same
    // commands as the left menu's.
    rightMenu = buildMenu(owner, "PopupMenu2",
                          {{"resize2", "元のｻｲｽﾞの戻す", &TrayMenuForm::restoreItem2},
                           {"N6", "-"},
                           {"readmenu", "設定ﾌｧｲﾙの変更", &TrayMenuForm::openItem},
                           {"dispver", "ﾊﾞｰｼﾞｮﾝ情報表示", &TrayMenuForm::versionItem},
                           {"N5", "-"},
                           {"end2", "Orvane の 終了", &TrayMenuForm::exitItem2}},
                          *this);
}

} // namespace orvane
