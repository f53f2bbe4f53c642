/*
 * Implements the window fixture. Each test gets a temporary folder that holds a program folder and
 * a per-user preferences file, plus a window built from scripted services that refer to the
 * fixture's own members. start creates and shows the window. restart and writeStoreFile replace
 * the preference store so that it rereads the file. closeWindow destroys the window through
 * m_window alone.
 */
#include "gui/MainWindowFixture.h"

#include "dates/DateText.h"
#include "document/ResetToDefaults.h"
#include "shell/OrvaneMainForm.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStatusBar>
#include <QTest>

namespace orvane::test {

MainWindowTest::MainWindowTest()
    : m_programDir(m_dir.path() + QStringLiteral("/program/")),
      m_storePath(m_dir.filePath(QStringLiteral("preferences.ini"))),
      m_preferences(std::make_unique<QtPreferenceStore>(m_storePath))
{
    QDir().mkpath(m_programDir);
    // Tests close windows without running the event loop that would end.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

MainWindowTest::~MainWindowTest()
{
    closeWindow();
}

void MainWindowTest::closeWindow()
{
    if (m_window) {
        // Closing runs the exit query; a test that left changes has answered for them.
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        m_window->hide();
        m_window.reset();
    }
}

TOrvaneMain &MainWindowTest::restart(const QStringList &arguments)
{
    closeWindow();
    // A fresh store reads the per-user file as the previous window left it.
    m_preferences = std::make_unique<QtPreferenceStore>(m_storePath);
    return start(arguments);
}

void MainWindowTest::writeStoreFile(const QByteArray &ini)
{
    QFile file(m_storePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
    file.close();
    m_preferences = std::make_unique<QtPreferenceStore>(m_storePath);
}

TOrvaneMain &MainWindowTest::start(const QStringList &arguments)
{
    m_window = std::make_unique<TOrvaneMain>(
        services(), arguments);
    m_window->show();
    // Processing events lets the pending show and layout events run before the test inspects the
    // window.
    QCoreApplication::processEvents();
    return *m_window;
}

MainWindowServices MainWindowTest::services()
{
    // The services are built from the fixture's members, so the window uses whichever store
    // m_preferences holds when it is created.
    return {m_ui, *m_preferences, m_clock, m_random, m_passwordPrompt, m_clipboard, m_programDir, PasswordCodec(1)};
}

QString MainWindowTest::writeSettingsFile(const QString &fileName, const QString &nameText)
{
    StampDocument doc{m_clock.today()};
    doc.NameStamp.Line01.chr = QStringList{nameText};
    doc.activeKind = StampKind::NameStamp;
    const MonthNames months;
    SettingsContext context{m_ui, m_passwordPrompt, m_clock, months};
    const QString path = m_programDir + fileName;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions returning
    // void.
    EXPECT_TRUE(SaveSettingsFile(doc, path, context));
    return path;
}

QString MainWindowTest::statusPanel(int index) const
{
    // Any index other than 0 reads the second panel.
    return child<QLabel>(index == 0 ? "StatusPanel0" : "StatusPanel1")->text();
}

void MainWindowTest::doubleClickStatusBar(int x)
{
    auto *bar = child<QStatusBar>("StatusBar1");
    // y = 10 is the middle of the 20-pixel status bar.
    QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(x, 10));
}

} // namespace orvane::test
