#include "gui/MainWindowFixture.h"
#include "shell/DocumentCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace orvane::test {
namespace {

class ExitQuery : public MainWindowTest {};

TEST_F(ExitQuery, UnchangedDocumentClosesAndRemembersTheCurrentFile)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    start({path});
    action("Orvane1")->trigger();
    EXPECT_FALSE(m_window->isVisible());
    EXPECT_TRUE(m_ui.calls().empty());
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), path);
}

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

TEST_F(ExitQuery, AfterAResetTheFileCurrentBeforeIsStillRemembered)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("山田"));
    m_preferences->write(Preference::ActiveFile, path);
    start();
    action("newfile")->trigger();
    EXPECT_TRUE(m_window->close());
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), path);
}

TEST(RememberedFileName, LowerCasedOnlyWhenThatNamesTheSameFile)
{
    const QString base = QDir::tempPath() + QStringLiteral("/orvane-remembered-%1").arg(QCoreApplication::applicationPid());
    ASSERT_EQ(base, base.toLower());
    QDir().mkpath(base);
    const QString lower = base + QStringLiteral("/seal.ini");
    const QString mixed = base + QStringLiteral("/Seal.ini");
    const QString alias = base + QStringLiteral("/Alias.ini");
    QFile(lower).open(QIODevice::WriteOnly);
    QFile(mixed).open(QIODevice::WriteOnly);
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
