/*
 * Runs the main window's menu items that open the transfer log, the manual, the development
 * history and the version box, and checks what each modal showed. open() registers a handler for
 * the next modal and then triggers the action; the handler reads the dialog and clicks Button1, so
 * the trigger returns only after the dialog has closed. The handler tells a viewer from the
 * version box by whether the dialog has a ListBox1.
 */
#include "gui/MainWindowFixture.h"
#include "platform/Cp932.h"
#include "support/Child.h"
#include "support/Modal.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace orvane::test {
namespace {

// What a viewer or the version box showed when a menu item opened it.
struct Shown {
    QString title;         // the viewer's Label1, or the version box's Label2
    QStringList lines;     // the viewer's list
};

class ViewerMenus : public MainWindowTest {
protected:
    Shown open(const char *item)
    {
        Shown shown;
        // Runs while the modal is open; it copies the viewer's label and every row, or the version
        // box's Label2, before closing it.
        onNextModal([&shown](QWidget &dialog) {
            if (auto *list = dialog.findChild<QListView *>(QStringLiteral("ListBox1"))) {
                shown.title = test::child<QLabel>(dialog, "Label1")->text();
                for (int row = 0; row < list->model()->rowCount(); ++row)
                    shown.lines << list->model()->index(row, 0).data().toString();
            } else {
                shown.title = test::child<QLabel>(dialog, "Label2")->text();
            }
            // Button1 closes both kinds of dialog; without this click the modal would never
            // return.
            QTest::mouseClick(test::child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        });
        // Returns after the handler has closed the dialog, so shown is already filled.
        action(item)->trigger();
        return shown;
    }
};

TEST_F(ViewerMenus, TheLogOfANewDocumentIsNotLookedFor)
{
    start();
    // A document that was never loaded from a file gives a not-found line for the log path, plus a
    // line saying that no log exists yet.
    const Shown shown = open("logview");
    EXPECT_EQ(shown.title, QStringLiteral("Orvane 印影転送ログの表示"));
    ASSERT_EQ(shown.lines.size(), 2);
    EXPECT_TRUE(shown.lines[0].endsWith(QStringLiteral(" が見つかりませんでした。")));
    EXPECT_EQ(shown.lines[1], QStringLiteral("まだログファイルは作成されていないようです。"));
}

TEST_F(ViewerMenus, TheLogOfTheCurrentFileTheManualTheHistoryAndTheVersion)
{
    // The log below is named after this settings file, a.ini giving a.log in the program folder,
    // which is where the log item looks for it.
    const QString settings = writeSettingsFile(QStringLiteral("a.ini"), QStringLiteral("山田"));
    QFile log(m_programDir + QStringLiteral("a.log"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    // CP932 with CRLF endings; the tab-separated record must come back as one line with its tabs
    // intact.
    log.write(cp932::encode(QStringLiteral("見出し\r\n2024-04-04(09:30:00)\tネーム\tＢＭＰ\t承認\r\n")));
    log.close();
    QFile manual(m_programDir + QStringLiteral("Orvane.txt"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write(cp932::encode(QStringLiteral("取扱説明\r\n")));
    manual.close();
    start({settings});

    Shown shown = open("logview");
    EXPECT_EQ(shown.lines,
              (QStringList{QStringLiteral("見出し"), QStringLiteral("2024-04-04(09:30:00)\tネーム\tＢＭＰ\t承認")}));
    shown = open("readme1");
    EXPECT_EQ(shown.title, QStringLiteral("Orvane  ドキュメントの表示"));
    EXPECT_EQ(shown.lines, QStringList{QStringLiteral("取扱説明")});
    // No history file was written, so the viewer shows one not-found line naming the path in the
    // program folder.
    shown = open("tp1");
    EXPECT_EQ(shown.title, QStringLiteral("Orvane  開発ヒストリーの表示"));
    EXPECT_EQ(shown.lines, QStringList{m_programDir + QStringLiteral("Orvane.his が見つかりませんでした。")});
    // The version box has no list, so its title comes from Label2.
    EXPECT_EQ(open("About1").title, QStringLiteral("Ver 2.7"));
}

} // namespace
} // namespace orvane::test
