/*
 * Checks the question asked before a changed document is lost by exit, reset or open. Yes saves
 * first, No drops the changes, Cancel keeps the window, and a failed save counts as Cancel. Each
 * test writes a settings file and starts the window on it. The status-bar double-click then
 * switches the output to metafile and marks the document changed. The ActiveFile preference is
 * written only when the window really closes.
 */
#include "gui/MainWindowFixture.h"
#include "shell/DocumentCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>

namespace orvane::test {
namespace {

class ExitQuery : public MainWindowTest {};

// An unchanged document closes without any message and stores the opened path as ActiveFile.
TEST_F(ExitQuery, UnchangedDocumentClosesAndRemembersTheCurrentFile)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    action("Orvane1")->trigger();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(m_ui.calls().empty());
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), path);
}

// Cancel makes close() return false, the changes stay, and ActiveFile is left unwritten.
TEST_F(ExitQuery, CancelKeepsTheWindowOpenAndNothingWritten)
{
    start({writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"))});
    doubleClickStatusBar(400);
    m_ui.answerPlain(MessageAnswer::Cancel);
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_TRUE(m_window->document().DirtyFlag);
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), QString());
}

TEST_F(ExitQuery, YesSavesThenCloses)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    doubleClickStatusBar(400);
    // Clearing here leaves only the exit question to be counted below.
    m_ui.clear();   // the format change's notices
    m_ui.answerPlain(MessageAnswer::Yes);
    EXPECT_TRUE(m_window->close());
    ASSERT_EQ(m_ui.calls().size(), 1u);
    EXPECT_EQ(m_ui.calls()[0].title, QStringLiteral("Orvane 終了ﾒｯｾｰｼﾞ"));
    EXPECT_FALSE(m_window->document().DirtyFlag);

    // The next start opens the saved, changed file.
    m_preferences->setOn(Preference::DefaultStart, true);
    start();
    EXPECT_EQ(m_window->document().CurrentFile, path);
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::WMF);
}

// No closes without saving, and the next start shows BMP, so the format change never reached the
// file.
TEST_F(ExitQuery, NoDiscardsTheChanges)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    doubleClickStatusBar(400);
    m_ui.answerPlain(MessageAnswer::No);
    EXPECT_TRUE(m_window->close());
    start();
    EXPECT_EQ(m_window->document().General.clipMode, ClipMode::BMP);
}

// After a reset, closing still stores the file that was current before it.
TEST_F(ExitQuery, AfterAResetTheFileCurrentBeforeIsStillRemembered)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    m_preferences->write(Preference::ActiveFile, path);
    start();
    action("newfile")->trigger();
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), path);
}

// Yes to the save question, and the save fails (the settings file's folder was removed):
// as if Cancel had been answered, whichever command asked. The window stays with its
// changes and the user has seen why.
TEST_F(ExitQuery, AFailedSaveActsAsCancel)
{
    const struct {
        const char *command;
        std::function<void(TOrvaneMain &)> run;
    } commands[] = {
        {"exit", [](TOrvaneMain &window) { EXPECT_FALSE(window.close()); }},
        {"reset", [this](TOrvaneMain &) { action("newfile")->trigger(); }},
        {"open", [this](TOrvaneMain &) { action("openfile")->trigger(); }},   // no open dialog expected
    };
    for (const auto &c : commands) {
        // Each round recreates the folder, because the previous round removed it.
        ASSERT_TRUE(QDir(m_programDir).mkpath(QStringLiteral("gone")));
        const QString path = writeSettingsFile(QStringLiteral("gone/seal.ini"), QStringLiteral("山田"));
        start({path});
        doubleClickStatusBar(400);
        // Removing the folder after the document is changed makes the Yes-save fail.
        ASSERT_TRUE(QDir(m_programDir + QStringLiteral("gone")).removeRecursively());
        m_ui.clear();
        m_ui.answerPlain(MessageAnswer::Yes);
        c.run(*m_window);
        // Two calls are expected: the save question, then the warning explaining the failure.
        ASSERT_EQ(m_ui.calls().size(), 2u) << c.command;
        EXPECT_EQ(m_ui.calls()[1].kind, QStringLiteral("warning")) << c.command;
        EXPECT_TRUE(m_ui.calls()[1].text.startsWith(QStringLiteral("設定ﾌｧｲﾙを保存できませんでした。"))) << c.command;
        EXPECT_TRUE(m_ui.calls()[1].text.contains(QStringLiteral("保存先のﾌｫﾙﾀﾞがありません。"))) << c.command;
        EXPECT_TRUE(m_window->isVisible()) << c.command;
        EXPECT_TRUE(m_window->document().DirtyFlag) << c.command;
        EXPECT_EQ(m_window->document().General.clipMode, ClipMode::WMF) << c.command;
        EXPECT_EQ(m_window->document().CurrentFile, path) << c.command;
        // ActiveFile stays unwritten because the window never closed.
        EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), QString()) << c.command;
        m_ui.clear();
    }
}

TEST(RememberedFileName, LowerCasedOnlyWhenThatNamesTheSameFile)
{
    const QString base = QDir::tempPath() + QStringLiteral("/orvane-remembered-%1").arg(QCoreApplication::applicationPid());
    // The folder path must already be lower case, so lower-casing the full name changes only the
    // file part.
    ASSERT_EQ(base, base.toLower());
    QDir().mkpath(base);
    const QString lower = base + QStringLiteral("/seal.ini");
    const QString mixed = base + QStringLiteral("/Seal.ini");
    const QString alias = base + QStringLiteral("/Alias.ini");
    QFile(lower).open(QIODevice::WriteOnly);
    QFile(mixed).open(QIODevice::WriteOnly);
    // The link is made before its target exists, and the target is created on the next line.
    QFile::link(base + QStringLiteral("/alias.ini"), alias);
    QFile(base + QStringLiteral("/alias.ini")).open(QIODevice::WriteOnly);

    EXPECT_EQ(rememberedFileName(lower), lower);
    // Case tells these two files apart here: the lower-cased name would reach the other one.
    EXPECT_EQ(rememberedFileName(mixed), mixed);
    // A lower-cased name that reaches the same file is remembered lower-cased.
    EXPECT_EQ(rememberedFileName(alias), alias.toLower());
    QDir(base).removeRecursively();
}

} // namespace
} // namespace orvane::test
