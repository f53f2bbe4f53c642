/*
 * Drives the main window's file commands through its toolbar buttons and menu actions. The user's
 * answers are queued in m_ui before each command, and the dialogs the command asked for are read
 * back from m_ui.calls() afterwards. Most tests start a window and call makeChanges so DirtyFlag
 * is set. They then check the save question, the file dialog options, CurrentFile, DirtyFlag and
 * the first status panel. Settings files come from writeSettingsFile, so a loaded document is
 * recognised by its name stamp text.
 */
#include "gui/MainWindowFixture.h"

#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace orvane::test {
namespace {

// The first status panel's text while the document has no file, checked after a reset and after a
// refused open.
const QString kNewFile = QStringLiteral("新規ﾌｧｲﾙ（未保存）");
const QString kSaveQuestion = QStringLiteral("設定が変更されています。保存しますか？");

class FileCommands : public MainWindowTest {
protected:
    // Changes the document the way a user can in this window: the output format toggle.
    void makeChanges()
    {
        // x = 400 lies past the first status panel, which is 275 wide, so the double click lands
        // on the second panel and flips the output format; later tests see this as clipMode going
        // from BMP to WMF.
        doubleClickStatusBar(400);
        ASSERT_TRUE(m_window->document().DirtyFlag);
        // Clearing the recorded calls makes the next command's first dialog calls()[0], which
        // expectSaveQuestion and the size checks rely on.
        m_ui.clear();   // the format change's notices
    }
    void expectSaveQuestion(int index = 0)
    {
        // index is the question's position among the recorded calls; the size check stops the test
        // before reading past the end.
        ASSERT_GT(m_ui.calls().size(), static_cast<size_t>(index));
        const InteractionCall &call = m_ui.calls()[index];
        EXPECT_EQ(call.kind, QStringLiteral("plainBox"));
        EXPECT_EQ(call.title, QStringLiteral("Orvane 終了ﾒｯｾｰｼﾞ"));
        EXPECT_EQ(call.text, kSaveQuestion);
        EXPECT_EQ(call.buttons, MessageButtons::YesNoCancel);
        EXPECT_TRUE(call.afterBeep);
    }
    // Clicks the toolbar button with that object name; child throws if no QToolButton has it.
    void click(const char *speedButton) { QTest::mouseClick(child<QToolButton>(speedButton), Qt::LeftButton); }
};

TEST_F(FileCommands, SaveWithoutCurrentFileAsksForANameAndRemembersIt)
{
    start();
    makeChanges();
    const QString path = m_programDir + QStringLiteral("Mine.ini");
    // The answer is queued before the click, because the save dialog is asked for while the click
    // is handled.
    m_ui.answerSaveFile(path);
    click("SpeedButton2");

    // One call only: with no current file, saving goes straight to the file dialog without a save
    // question first.
    ASSERT_EQ(m_ui.calls().size(), 1u);
    const FileDialogOptions &request = m_ui.calls()[0].fileSpec;
    EXPECT_EQ(m_ui.calls()[0].kind, QStringLiteral("save"));
    EXPECT_EQ(request.title, QStringLiteral("名前を付けて保存 ( Orvane )"));
    EXPECT_EQ(request.filter, QStringLiteral("設定ﾌｧｲﾙ(*.ini)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("ini"));
    EXPECT_EQ(request.initialDir, m_programDir);
    // While no file has been chosen, the proposed file is orvane.ini in the program folder.
    EXPECT_EQ(request.initialFile, m_programDir + QStringLiteral("orvane.ini"));
    EXPECT_TRUE(request.confirmOverwrite);

    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(m_window->document().CurrentFile, path);
    EXPECT_FALSE(m_window->document().DirtyFlag);
    // The panel shows the saved path lowercased and, now that the document is clean, with no
    // changed suffix.
    EXPECT_EQ(statusPanel(0), path.toLower());
}

TEST_F(FileCommands, SaveOverwritesTheCurrentFileWithoutAsking)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    makeChanges();
    // While the document is dirty, the panel appends a suffix to the lowercased path; the last
    // check shows the suffix gone after saving.
    EXPECT_EQ(statusPanel(0), path.toLower() + QStringLiteral("（変更）"));
    action("resave")->trigger();
    // No recorded calls: with a current file, resave writes it without any dialog.
    EXPECT_TRUE(m_ui.calls().empty());
    EXPECT_FALSE(m_window->document().DirtyFlag);
    EXPECT_EQ(statusPanel(0), path.toLower());
}

TEST_F(FileCommands, SaveAsOffersTheCurrentFileAndCancelChangesNothing)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    makeChanges();
    // An empty path answers the save dialog as a cancel, so CurrentFile and DirtyFlag must stay as
    // they were.
    m_ui.answerSaveFile(QString());
    click("SpeedButton4");
    ASSERT_EQ(m_ui.calls().size(), 1u);
    EXPECT_EQ(m_ui.calls()[0].fileSpec.initialFile, path);
    EXPECT_EQ(m_window->document().CurrentFile, path);
    EXPECT_TRUE(m_window->document().DirtyFlag);

    const QString copy = m_programDir + QStringLiteral("copy.ini");
    m_ui.answerSaveFile(copy);
    // The menu action reaches the same command as SpeedButton4, this time with a new path that
    // becomes CurrentFile.
    action("saveas")->trigger();
    EXPECT_EQ(m_window->document().CurrentFile, copy);
    EXPECT_FALSE(m_window->document().DirtyFlag);
}

TEST_F(FileCommands, OpenLoadsTheChosenFileAndShowsItsTab)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start();
    m_ui.answerOpenFile(path);
    click("SpeedButton1");
    ASSERT_EQ(m_ui.calls().size(), 1u);
    const FileDialogOptions &request = m_ui.calls()[0].fileSpec;
    EXPECT_EQ(request.title, QStringLiteral("設定ﾌｧｲﾙを開く"));
    EXPECT_EQ(request.filter, QStringLiteral("設定ﾌｧｲﾙ(*.ini)"));
    EXPECT_EQ(request.defaultSuffix, QStringLiteral("ini"));
    EXPECT_EQ(request.initialDir, m_programDir);
    EXPECT_EQ(m_window->document().CurrentFile, path);
    EXPECT_EQ(m_window->document().NameStamp.Line01.chr, QStringList{QStringLiteral("山田")});
    // Index 1 is the second tab, matching the name stamp that writeSettingsFile sets as the active
    // kind.
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(statusPanel(0), path.toLower());
}

TEST_F(FileCommands, OpenOfAForeignFileGivesTheDefaults)
{
    const QString foreign = m_programDir + QStringLiteral("foreign.ini");
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file has a readable layout but a FileType other than the one the program writes.
    file.write("[General]\r\nFileType=Other\r\n");
    file.close();
    start();
    m_ui.answerOpenFile(foreign);
    action("openfile")->trigger();
    EXPECT_EQ(m_ui.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("指定されたﾌｧｲﾙは、Orvane 用ではありません。")});
    // After the refusal the window holds a new, clean document.
    EXPECT_EQ(m_window->document().CurrentFile, QString());
    EXPECT_EQ(statusPanel(0), kNewFile);
    EXPECT_FALSE(m_window->document().DirtyFlag);
}

TEST_F(FileCommands, OpenWithChangesAnsweredCancelDoesNothing)
{
    start();
    makeChanges();
    m_ui.answerPlain(MessageAnswer::Cancel);
    action("openfile")->trigger();
    // Only the question is recorded: Cancel stops the command before the open dialog.
    ASSERT_EQ(m_ui.calls().size(), 1u);
    expectSaveQuestion();
    EXPECT_TRUE(m_window->document().DirtyFlag);
}

TEST_F(FileCommands, OpenWithChangesAnsweredNoThenCancelledKeepsTheChanges)
{
    start();
    makeChanges();
    m_ui.answerPlain(MessageAnswer::No);
    // No skips saving, and the empty open answer then cancels the open; the changes stay, as the
    // WMF clip mode shows.
    m_ui.answerOpenFile(QString());
    action("openfile")->trigger();
    expectSaveQuestion();
    EXPECT_TRUE(m_window->document().DirtyFlag);
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::WMF);
}

TEST_F(FileCommands, OpenWithChangesAnsweredYesWithoutFileAndSaveCancelledStillOpens)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start();
    makeChanges();
    m_ui.answerPlain(MessageAnswer::Yes);
    // Yes with no current file leads to the save dialog; cancelling it does not stop the open,
    // which then replaces the document and clears DirtyFlag.
    m_ui.answerSaveFile(QString());
    m_ui.answerOpenFile(path);
    action("openfile")->trigger();
    expectSaveQuestion();
    EXPECT_EQ(m_window->document().CurrentFile, path);
    EXPECT_FALSE(m_window->document().DirtyFlag);
}

TEST_F(FileCommands, ResetAnsweredYesSavesToTheCurrentFileFirst)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    makeChanges();
    m_ui.answerPlain(MessageAnswer::Yes);
    click("SpeedButton3");
    expectSaveQuestion();
    // Still one call: with a current file, Yes saves without a file dialog before the reset.
    EXPECT_EQ(m_ui.calls().size(), 1u);
    EXPECT_EQ(m_window->document().CurrentFile, QString());
    EXPECT_EQ(statusPanel(0), kNewFile);
    // BMP is the default that the reset restores.
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::BMP);

    // What was saved is the changed document.
    m_ui.answerOpenFile(path);
    // Reopening the file shows what was written: the clip mode reads WMF, the value makeChanges
    // set.
    action("openfile")->trigger();
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::WMF);
}

TEST_F(FileCommands, ResetAnsweredNoDiscardsAndCancelKeeps)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    makeChanges();
    m_ui.answerPlain(MessageAnswer::Cancel);
    // Cancel leaves both the file and the changes in place.
    action("newfile")->trigger();
    EXPECT_EQ(m_window->document().CurrentFile, path);
    EXPECT_TRUE(m_window->document().DirtyFlag);

    m_ui.answerPlain(MessageAnswer::No);
    action("newfile")->trigger();
    // No discards the changes; the reset gives the default clip mode and name text and returns to
    // the first tab.
    EXPECT_EQ(m_window->document().CurrentFile, QString());
    EXPECT_FALSE(m_window->document().DirtyFlag);
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::BMP);
    EXPECT_EQ(m_window->document().NameStamp.Line01.chr, QStringList{QStringLiteral("印鑑")});
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
}

TEST_F(FileCommands, ResetTakesDefaultIniBesideTheProgramAsANewDocument)
{
    // A default.ini in the program folder replaces the built-in defaults on reset.
    writeSettingsFile(QStringLiteral("default.ini"), QStringLiteral("既定"));
    start();
    action("newfile")->trigger();
    // No calls: the document is still clean, so the reset asks nothing.
    EXPECT_TRUE(m_ui.calls().empty());
    EXPECT_EQ(m_window->document().NameStamp.Line01.chr, QStringList{QStringLiteral("既定")});
    EXPECT_EQ(m_window->document().CurrentFile, QString());
    EXPECT_EQ(statusPanel(0), kNewFile);

    // The loaded defaults carry no CurrentFile, so resave must ask for a name, and exactly one
    // save dialog is recorded.
    m_ui.answerSaveFile(QString());
    action("resave")->trigger();
    EXPECT_EQ(m_ui.texts(QStringLiteral("save")).size(), 1);
}

} // namespace
} // namespace orvane::test
