/*
 * Connects the main menu's viewer items to modal dialogs. The transfer log opens at its last line;
 * the manual and history are read from help files and open at the first line; the version box
 * shows the pixmap held by iconLabel. Each dialog is a local object run with exec(), so it blocks
 * until closed and is destroyed right after.
 */
#include "platform/UserInteraction.h"
#include "shell/HelpTexts.h"
#include "shell/MainMenuForm.h"
#include "shell/Tdisptext.h"
#include "shell/Tverform.h"
#include "shell/WindowWiring.h"

#include <QAction>
#include <QLabel>

namespace orvane {
namespace {

void showText(const EditingWiring &w, QWidget *window, const QString &title, const QStringList &lines,
              Tdisptext::Opening opening)
{
    Tdisptext viewer(w.ui, title, lines, opening, window);
    viewer.exec();
}

void showHelpText(const EditingWiring &w, QWidget *window, const QString &title, const QString &fileName)
{
    // KeptPart::Start makes a help file too long to show whole keep its beginning, which matches
    // opening at the first line.
    showText(w, window, title, viewerLinesOf(helpTextPath(w.doc.ProgramDir, fileName), KeptPart::Start),
             Tdisptext::Opening::FirstLine);
}

} // namespace

void wireViewers(const EditingWiring &w, const MainMenuForm &menu, QWidget *window, const QLabel *iconLabel)
{
    QObject::connect(menu.viewLogItem, &QAction::triggered, w.context, [w, window] {
        // The log lines are read again each time the item is used, from the document's current
        // file.
        showText(w, window, QStringLiteral("Orvane 印影転送ログの表示"), transferLogLines(w.doc.CurrentFile),
                 Tdisptext::Opening::LastLine);
    });
    QObject::connect(menu.manualItem, &QAction::triggered, w.context, [w, window] {
        showHelpText(w, window, QStringLiteral("Orvane  ドキュメントの表示"), QStringLiteral("Orvane.txt"));
    });
    QObject::connect(menu.historyItem, &QAction::triggered, w.context, [w, window] {
        showHelpText(w, window, QStringLiteral("Orvane  開発ヒストリーの表示"), QStringLiteral("Orvane.his"));
    });
    // iconLabel is held by pointer, so it must outlive this connection.
    QObject::connect(menu.versionItem, &QAction::triggered, w.context, [window, iconLabel] {
        Tverform box(iconLabel->pixmap(), window);
        box.exec();
    });
}

} // namespace orvane
