/*
 * Tests the text viewer Tdisptext on its own, with a ScriptedUserInteraction that records the
 * message boxes the viewer raises. It also tests viewerLinesOf, which turns a file into viewer
 * lines and reports a missing, unreadable or oversized file inside those lines; helpTextPath,
 * which picks where a help file is looked for; and the version box Tverform. The TextViewer
 * fixture owns the viewer, its parent window and the scripted interaction, and its helpers open a
 * viewer, search, and read the selection and visibility of rows.
 */
#include "platform/Cp932.h"
#include "shell/HelpTexts.h"
#include "shell/Tdisptext.h"
#include "shell/Tverform.h"
#include "support/Child.h"
#include "support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("line %1").arg(i);
    return lines;
}

class TextViewer : public ::testing::Test {
protected:
    // Replaces any previous viewer with a fresh one under m_window and waits until it is exposed,
    // since the scrolling and visibility checks need real geometry.
    void open(const QStringList &lines, Tdisptext::Opening opening = Tdisptext::Opening::FirstLine)
    {
        m_viewer = std::make_unique<Tdisptext>(m_ui, QStringLiteral("Orvane  ドキュメントの表示"), lines, opening,
                                               &m_window);
        m_viewer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_viewer.get()));
    }
    QListView *list() const { return child<QListView>(*m_viewer, "ListBox1"); }
    QPushButton *button(const char *name) const { return child<QPushButton>(*m_viewer, name); }
    // The selected line's index, or -1.
    int selected() const
    {
        const QModelIndexList rows = list()->selectionModel()->selectedIndexes();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // Repeated calls with the same text go on from the previous match, as the search test shows.
    void search(const QString &text)
    {
        child<QLineEdit>(*m_viewer, "Edit1")->setText(text);
        QTest::mouseClick(button("Button2"), Qt::LeftButton);
    }
    // A row counts as visible only when its whole rectangle lies inside the viewport; a row that
    // is partly scrolled out counts as hidden.
    bool rowVisible(int row) const
    {
        const QRect shown = list()->visualRect(list()->model()->index(row, 0));
        return shown.isValid() && list()->viewport()->rect().contains(shown);
    }

    // Declared before m_viewer so that they are destroyed after it, as members are destroyed in
    // reverse order; the viewer holds m_ui and is a child of m_window.
    ScriptedUserInteraction m_ui;
    QWidget m_window;
    std::unique_ptr<Tdisptext> m_viewer;
};

TEST_F(TextViewer, ShowsItsTitleAndLines)
{
    open(numberedLines(3));
    EXPECT_EQ(m_viewer->windowTitle(), QStringLiteral("テキスト表示 ( Orvane )"));
    EXPECT_EQ(child<QLabel>(*m_viewer, "Label1")->text(), QStringLiteral("Orvane  ドキュメントの表示"));
    EXPECT_EQ(list()->model()->rowCount(), 3);
    EXPECT_EQ(list()->model()->index(2, 0).data().toString(), QStringLiteral("line 3"));
    EXPECT_EQ(m_viewer->size(), QSize(572, 435));
    EXPECT_EQ(button("Button2")->text(), QStringLiteral("検索"));
}

TEST_F(TextViewer, SearchGoesFromMatchToMatchThenEndsAndStartsAgain)
{
    // Matches sit at rows 2 and 9, so the searches below are expected to select 2, then 9, then
    // nothing.
    QStringList lines = numberedLines(12);
    lines[2] = QStringLiteral("印影 here");
    lines[9] = QStringLiteral("and 印影 again");
    open(lines);
    const QString ended = QStringLiteral("検索を終了しました。");

    search(QStringLiteral("印影"));
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(button("Button2")->text(), QStringLiteral("次を検索"));
    search(QStringLiteral("印影"));
    EXPECT_EQ(selected(), 9);
    // A third search finds nothing past row 9: the selection is cleared, the button returns to its
    // first label, and exactly one plain message box is raised after a beep.
    search(QStringLiteral("印影"));
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(button("Button2")->text(), QStringLiteral("検索"));
    ASSERT_EQ(m_ui.calls().size(), 1u);
    EXPECT_EQ(m_ui.calls()[0].kind, QStringLiteral("plainBox"));
    EXPECT_EQ(m_ui.calls()[0].title, QStringLiteral("検索終了"));
    EXPECT_EQ(m_ui.calls()[0].text, ended);
    EXPECT_TRUE(m_ui.calls()[0].afterBeep);
    // After the end message the search starts again from the top and finds row 2.
    search(QStringLiteral("印影"));
    EXPECT_EQ(selected(), 2);

    // An empty search text selects nothing and raises the same end message, making two in total.
    search(QString());
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(m_ui.texts(), (QStringList{ended, ended}));
}

TEST_F(TextViewer, FirstAndLastScrollThereAndLeaveNothingSelected)
{
    open(numberedLines(500));
    // Selects row 249 first, so that the checks below show Button4 clearing the selection and
    // moving the search start.
    search(QStringLiteral("line 250"));
    QTest::mouseClick(button("Button4"), Qt::LeftButton);
    EXPECT_TRUE(rowVisible(499));
    EXPECT_EQ(selected(), -1);
    search(QStringLiteral("line 1"));
    EXPECT_EQ(selected(), 0) << "a search after 最後へ starts at the top";
    QTest::mouseClick(button("Button3"), Qt::LeftButton);
    EXPECT_TRUE(rowVisible(0));
    EXPECT_EQ(selected(), -1);
}

TEST_F(TextViewer, TheLogOpensAtItsLastLineWithTheSearchFieldEmpty)
{
    open(numberedLines(500), Tdisptext::Opening::LastLine);
    // Lets queued events run before checking, in case the scroll to the last line happens after
    // the window is shown.
    QApplication::processEvents();
    EXPECT_TRUE(rowVisible(499));
    EXPECT_FALSE(rowVisible(0));
    EXPECT_EQ(child<QLineEdit>(*m_viewer, "Edit1")->text(), QString());
}

TEST(ViewerLines, AFileMissingUnreadableOrTooLong)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("Orvane.txt"));
    // A missing file gives one line: its path followed by the not-found text.
    EXPECT_EQ(viewerLinesOf(missing, KeptPart::Start), QStringList{missing + QStringLiteral(" が見つかりませんでした。")});
    // A directory cannot be read as a file, so a single line starts with its path and the
    // read-failure text.
    const QStringList folder = viewerLinesOf(dir.path(), KeptPart::Start);
    ASSERT_EQ(folder.size(), 1);
    EXPECT_TRUE(folder.at(0).startsWith(dir.path() + QStringLiteral(" を読み込めませんでした。")));

    const QString log = dir.filePath(QStringLiteral("a.log"));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header is written as CP932, so the expected text only comes back if the reader decodes
    // that encoding.
    file.write(cp932::encode(QStringLiteral("見出し\r\n")));
    // A single 20 MiB line without a break sits between the header and "last"; from either end the
    // reader keeps the lines on its side and puts the shortening notice where the long line was
    // dropped.
    file.write(QByteArray(20 * 1024 * 1024, 'x'));
    file.write("\r\nlast\r\n");
    file.close();
    const QStringList tail = viewerLinesOf(log, KeptPart::End);
    ASSERT_EQ(tail.size(), 2);
    EXPECT_EQ(tail.at(0), QStringLiteral("（ファイルが大きいため、一部を省略して表示しています。）"));
    EXPECT_EQ(tail.at(1), QStringLiteral("last"));
    const QStringList head = viewerLinesOf(log, KeptPart::Start);
    ASSERT_EQ(head.size(), 2);
    EXPECT_EQ(head.at(0), QStringLiteral("見出し"));
    EXPECT_EQ(head.at(1), QStringLiteral("（ファイルが大きいため、一部を省略して表示しています。）"));
}

TEST(HelpTexts, BesideTheProgramElseWhereTheInstallationPutsThem)
{
    QTemporaryDir prefix;
    // programDir ends with a slash, and the expected paths are made by appending the file name
    // directly.
    const QString programDir = prefix.filePath(QStringLiteral("bin/"));
    const QString installed = prefix.filePath(QStringLiteral("share/orvane/Orvane.his"));
    ASSERT_TRUE(QDir().mkpath(programDir) && QDir().mkpath(QFileInfo(installed).path()));
    // With neither file present the program folder's path is still returned.
    EXPECT_EQ(helpTextPath(programDir, QStringLiteral("Orvane.his")), programDir + QStringLiteral("Orvane.his"));
    // Creates an empty file; the temporary QFile closes it when the statement ends.
    QFile(installed).open(QIODevice::WriteOnly);
    // With only the installed copy present, that copy is chosen.
    EXPECT_EQ(helpTextPath(programDir, QStringLiteral("Orvane.his")), installed);
    QFile(programDir + QStringLiteral("Orvane.his")).open(QIODevice::WriteOnly);
    // Once both exist, the copy beside the program wins.
    EXPECT_EQ(helpTextPath(programDir, QStringLiteral("Orvane.his")), programDir + QStringLiteral("Orvane.his"));
}

TEST(VersionBox, ShowsTheVersionOfTheBuildAndTheLicence)
{
    QWidget window;
    QPixmap icon(32, 32);
    icon.fill(Qt::blue);
    Tverform box(icon, &window);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Orvane ﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(child<QLabel>(box, "Label1")->text(), QStringLiteral("Orvane"));
    EXPECT_TRUE(child<QLabel>(box, "Label1")->font().bold());
    EXPECT_EQ(child<QLabel>(box, "Label2")->text(), QStringLiteral("Ver 2.7"));
    EXPECT_TRUE(child<QLabel>(box, "Licence")->text().contains(QStringLiteral("GPL-2.0-or-later")));
    // A pixel inside the label matches the fill colour, so Image1 shows the icon passed in.
    EXPECT_EQ(child<QLabel>(box, "Image1")->pixmap().toImage().pixel(5, 5), QColor(Qt::blue).rgb());
    box.show();
    QTest::mouseClick(child<QPushButton>(box, "Button1"), Qt::LeftButton);
    // Button1 closes the box as accepted.
    EXPECT_EQ(box.result(), QDialog::Accepted);
}

} // namespace
} // namespace orvane::test
