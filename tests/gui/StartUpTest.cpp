/*
 * Checks what the main window does from start to first show: defaults on a first run, the first
 * preview render, placement off screen and then centred, which settings file opens from the
 * remembered file or the command line, and the upgrade notices and per-user values written
 * according to the version that ran last. Each test sets the preference store before start(),
 * because the window reads it while starting, then inspects the document, status panels, menu
 * marks and store.
 */
#include "gui/MainWindowFixture.h"
#include "shell/PerUserStart.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

namespace orvane::test {
namespace {

const QString kNewFile = QStringLiteral("新規ﾌｧｲﾙ（未保存）");

class StartUp : public MainWindowTest {};

TEST_F(StartUp, FirstRunStartsWithTheDefaultsAndWritesThePerUserState)
{
    TOrvaneMain &window = start();

    // A first run shows no message at all; on failure the texts shown are joined with | for the
    // report.
    EXPECT_TRUE(m_ui.calls().empty()) << m_ui.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window.document().CurrentFile, QString());
    EXPECT_FALSE(window.document().DirtyFlag);
    EXPECT_EQ(statusPanel(0), kNewFile);
    EXPECT_EQ(statusPanel(1), QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへの画像転送は、ﾋﾞｯﾄﾏｯﾌﾟ形式です。"));
    EXPECT_EQ(child<QLabel>("Panel3")->text(), QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞ"));
    EXPECT_TRUE(action("DefaultStart")->isChecked());
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 0);
    // A first run writes the per-user defaults; DefaultStart stays empty in the store although its
    // item is checked, so an empty value reads as on.
    EXPECT_EQ(m_preferences->stored(Preference::Version), QStringLiteral("2.7"));
    EXPECT_EQ(m_preferences->stored(Preference::NengoRyaku), QStringLiteral("'"));
    EXPECT_EQ(m_preferences->stored(Preference::NengoMoji), QStringLiteral("H"));
    EXPECT_EQ(m_preferences->stored(Preference::MonthForm), QStringLiteral("Normal"));
    EXPECT_EQ(m_preferences->stored(Preference::DefaultStart), QString());
}

TEST_F(StartUp, TheFirstRenderIsShownInThePreview)
{
    start();
    const QLabel *image = child<QLabel>("Image1");
    // The preview label is one pixel larger than the 256 by 256 image in each direction.
    EXPECT_EQ(image->geometry(), QRect(0, 0, 257, 257));
    const QImage shown = image->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(256, 256));
    // The default date stamp is drawn in red ink on white paper.
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::white));
    bool red = false;
    // Scans the middle row until a red pixel is found.
    for (int x = 0; x < 256 && !red; ++x)
        red = shown.pixelColor(x, 128) == QColor(Qt::red);
    EXPECT_TRUE(red);
}

TEST_F(StartUp, ShownOffTheScreenThenCentredBySixtyMillisecondTimer)
{
    TOrvaneMain &window = start();
    const QRect screen = window.screen()->geometry();
    // The window is first shown two pixels past the right edge of its screen.
    EXPECT_EQ(window.x(), screen.width() + 2);
    EXPECT_TRUE(window.isVisible());
    const QSize outer = window.frameGeometry().size();
    // Centre of the outer frame, e.g. (710, 340) for a 1920 by 1080 screen and a 500 by 400 frame;
    // the timer has to move it there within two seconds.
    const QPoint centred((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().topLeft(), centred, 2000);
}

TEST_F(StartUp, RemembersTheLastFileWhenDefaultStartIsOn)
{
    const QString path = writeSettingsFile(QStringLiteral("last.ini"), QStringLiteral("山田"));
    m_preferences->write(Preference::ActiveFile, path);
    // The remembered file opens only with DefaultStart on; it loads unchanged (not dirty), selects
    // tab 1 and shows its path in lower case.
    m_preferences->setOn(Preference::DefaultStart, true);

    TOrvaneMain &window = start();
    EXPECT_EQ(window.document().CurrentFile, path);
    EXPECT_EQ(window.document().NameStamp.Line01.chr, QStringList{QStringLiteral("山田")});
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 1);
    EXPECT_EQ(statusPanel(0), path.toLower());
    EXPECT_FALSE(window.document().DirtyFlag);
}

TEST_F(StartUp, DefaultStartOffIgnoresTheRememberedFile)
{
    m_preferences->write(Preference::ActiveFile, writeSettingsFile(QStringLiteral("last.ini"), QStringLiteral("山田")));
    m_preferences->setOn(Preference::DefaultStart, false);

    TOrvaneMain &window = start();
    EXPECT_EQ(window.document().CurrentFile, QString());
    EXPECT_EQ(statusPanel(0), kNewFile);
    EXPECT_FALSE(action("DefaultStart")->isChecked());
    EXPECT_TRUE(m_ui.calls().empty());
}

TEST_F(StartUp, MissingStartFileIsReportedAndTheDefaultsUsed)
{
    // A remembered file that is missing is reported after a beep with its path, the start uses a
    // new file, and the path stays remembered in the store.
    const QString gone = m_programDir + QStringLiteral("gone.ini");
    m_preferences->write(Preference::ActiveFile, gone);

    TOrvaneMain &window = start();
    ASSERT_EQ(m_ui.texts().size(), 1);
    EXPECT_TRUE(m_ui.calls()[0].afterBeep);
    EXPECT_TRUE(m_ui.texts()[0].startsWith(QStringLiteral("前回登録されたﾌｧｲﾙが見つかりません。")));
    EXPECT_TRUE(m_ui.texts()[0].contains(gone));
    EXPECT_EQ(window.document().CurrentFile, QString());
    EXPECT_EQ(statusPanel(0), kNewFile);
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), gone);
}

TEST_F(StartUp, CommandLineFileIsTakenFromTheProgramFolderWithIniAppended)
{
    const QString path = writeSettingsFile(QStringLiteral("seal.ini"), QStringLiteral("佐藤"));
    m_preferences->write(Preference::ActiveFile, writeSettingsFile(QStringLiteral("other.ini"), QStringLiteral("山田")));
    m_preferences->setOn(Preference::DefaultStart, false);

    // A bare name on the command line is looked up in the program folder with .ini appended, and
    // wins over the remembered file.
    TOrvaneMain &window = start({QStringLiteral("seal")});
    EXPECT_EQ(window.document().CurrentFile, path);
    EXPECT_EQ(window.document().NameStamp.Line01.chr, QStringList{QStringLiteral("佐藤")});
    // The command line changes neither DefaultStart nor its check mark.
    EXPECT_FALSE(action("DefaultStart")->isChecked());
    EXPECT_EQ(m_preferences->stored(Preference::DefaultStart), QStringLiteral("0"));
}

TEST_F(StartUp, AbsoluteCommandLinePathIsUsedAsItIs)
{
    QTemporaryDir elsewhere;
    const QString written = writeSettingsFile(QStringLiteral("abs.ini"), QStringLiteral("鈴木"));
    const QString path = elsewhere.filePath(QStringLiteral("abs.ini"));
    ASSERT_TRUE(QFile::copy(written, path));

    TOrvaneMain &window = start({path});
    EXPECT_EQ(window.document().CurrentFile, path);
    EXPECT_EQ(window.document().NameStamp.Line01.chr, QStringList{QStringLiteral("鈴木")});
}

TEST_F(StartUp, IniInCapitalsIsNotTheExtensionSoIniIsAppended)
{
    // Only a lowercase .ini counts as the extension, so SEAL.INI becomes SEAL.INI.ini.
    writeSettingsFile(QStringLiteral("SEAL.INI.ini"), QStringLiteral("佐藤"));
    TOrvaneMain &window = start({QStringLiteral("SEAL.INI")});
    EXPECT_EQ(window.document().CurrentFile, m_programDir + QStringLiteral("SEAL.INI.ini"));
}

TEST_F(StartUp, UpgradeNoticesFollowTheVersionThatRanLast)
{
    struct Case {
        const char *version;
        QStringList noticeStarts;
    };
    const QString v13 = QStringLiteral("Orvane Ver1.3より");
    const QString v12 = QStringLiteral("Orvane Ver1.2より");
    const QString era = QStringLiteral("日付印の年号設定および");
    // Notices in order per last version: 1.2 gives the 1.3 notice then the era one, 1.1 or 1.0 the
    // 1.2 notice then the era one, 1.5 only the era one, 1.8 or 2.7 none.
    const Case cases[] = {{"1.2", {v13, era}}, {"1.1", {v12, era}}, {"1.0", {v12, era}},
                          {"1.5", {era}},      {"1.8", {}},         {"2.7", {}}};
    // The cases share one store, but each writes its own Version before start, so that value
    // decides; every run then stores 2.7.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        m_ui.clear();
        m_preferences->write(Preference::Version, QString::fromLatin1(c.version));
        start();
        ASSERT_EQ(m_ui.calls().size(), static_cast<size_t>(c.noticeStarts.size()));
        for (int i = 0; i < c.noticeStarts.size(); ++i) {
            EXPECT_EQ(m_ui.calls()[i].kind, QStringLiteral("information"));
            EXPECT_TRUE(m_ui.calls()[i].afterBeep);
            EXPECT_TRUE(m_ui.calls()[i].text.startsWith(c.noticeStarts[i]));
        }
        EXPECT_EQ(m_preferences->stored(Preference::Version), QStringLiteral("2.7"));
    }
}

TEST_F(StartUp, EraMarksAreWrittenOnlyWhenEmptyAndTheLastVersionIsBelowOnePointThree)
{
    // With last version 1.2 an empty NengoRyaku is filled, but the R already in NengoMoji is kept.
    m_preferences->write(Preference::Version, QStringLiteral("1.2"));
    m_preferences->write(Preference::NengoMoji, QStringLiteral("R"));
    m_ui.clear();
    start();
    EXPECT_EQ(m_preferences->stored(Preference::NengoRyaku), QStringLiteral("'"));
    EXPECT_EQ(m_preferences->stored(Preference::NengoMoji), QStringLiteral("R"));

    // A separate store at 1.3, run through UpgradePerUserState directly, leaves NengoRyaku empty.
    QtPreferenceStore later(m_dir.filePath(QStringLiteral("later.ini")));
    later.write(Preference::Version, QStringLiteral("1.3"));
    UpgradePerUserState(later, m_ui);
    EXPECT_EQ(later.stored(Preference::NengoRyaku), QString());
}

TEST_F(StartUp, MonthFormIsKeptWhenSet)
{
    // A MonthForm already set is not replaced by the default Normal.
    m_preferences->write(Preference::MonthForm, QStringLiteral("UPPER"));
    start();
    EXPECT_EQ(m_preferences->stored(Preference::MonthForm), QStringLiteral("UPPER"));
}

TEST_F(StartUp, DefaultStartItemWritesItsValueAtOnce)
{
    start();
    // Each trigger writes the new value to the store at once, 0 then 1.
    action("DefaultStart")->trigger();
    EXPECT_FALSE(action("DefaultStart")->isChecked());
    EXPECT_EQ(m_preferences->stored(Preference::DefaultStart), QStringLiteral("0"));
    action("DefaultStart")->trigger();
    EXPECT_EQ(m_preferences->stored(Preference::DefaultStart), QStringLiteral("1"));
}

} // namespace
} // namespace orvane::test
