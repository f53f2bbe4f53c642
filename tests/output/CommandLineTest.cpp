/*
 * Tests how the program's arguments become a CommandLine with an action (window, help, version,
 * batch or export) and, for exports, an ExportRequest; how a settings file name is found; how the
 * built program answers with no display; and that the manual page and README name exactly the
 * options the usage text shows. Parsing either succeeds or gives an error carrying an exit code
 * and a single-line message. The words and shown helpers build argument lists and print them in
 * failure messages.
 */
#include "output/CommandLine.h"
#include "output/OutputFormats.h"

#include "ProgramVersion.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Splits on spaces only and drops empty pieces, so it cannot produce an empty argument; cases that
// need one write QString() directly.
QStringList words(const char *line)
{
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Joining with '|' keeps empty arguments visible: {"--export", "a.png", ""} prints as
// "--export|a.png|".
std::string shown(const QStringList &args)
{
    return args.join(QLatin1Char('|')).toStdString();
}

// Both forms of a value, any case of a kind, a mode or a format, and every option a
// script needs.
TEST(CommandLine, ReadsWhatAScriptWrites)
{
    // For an export the settings name sits inside the request; for the other actions it is on the
    // command line itself.
    const struct {
        QStringList args;
        ProgramAction action;
        QString settings;
    } cases[] = {
        {{}, ProgramAction::Window, {}},
        {words("seal"), ProgramAction::Window, QStringLiteral("seal")},
        {words("--help"), ProgramAction::Help, {}},
        {words("-h"), ProgramAction::Help, {}},
        {words("--version"), ProgramAction::Version, {}},
        {words("--batch -"), ProgramAction::Batch, {}},
        {words("-- -odd.ini"), ProgramAction::Window, QStringLiteral("-odd.ini")},
        {words("--export a.png seal.ini"), ProgramAction::Export, QStringLiteral("seal.ini")},
    };
    for (const auto &c : cases) {
        const Result<CommandLine> line = parseCommandLine(c.args);
        ASSERT_TRUE(line) << shown(c.args) << ": " << line.error().message.toStdString();
        EXPECT_EQ(line->action, c.action) << shown(c.args);
        EXPECT_EQ(c.action == ProgramAction::Export ? line->request.settings : line->settings, c.settings);
    }
    // The joined form of --batch also sets the source.
    EXPECT_EQ(parseCommandLine(words("--batch=jobs.txt"))->batchSource, QStringLiteral("jobs.txt"));

    // The spaced and joined forms must give the same request: kind, mode and format are read in
    // any case, the time may drop its seconds, and --format lets a ".dat" file name through.
    const Result<ExportRequest> spaced = parseExportArguments(
        words("--export a.dat --kind NAME --mode WMF --format PnG --size 600 --date 2025-04-01 --time 09:30 "
              "--day-offset -400 --password-file pw"));
    const Result<ExportRequest> joined = parseExportArguments(
        words("--export=a.dat --kind=name --mode=wmf --format=png --size=600 --date=2025-04-01 --time=09:30:00 "
              "--day-offset=-400 --password-file=pw"));
    for (const Result<ExportRequest> *request : {&spaced, &joined}) {
        ASSERT_TRUE(*request) << request->error().message.toStdString();
        const ExportRequest &r = **request;
        EXPECT_EQ(r.file, QStringLiteral("a.dat"));
        EXPECT_EQ(r.kind, StampKind::NameStamp);
        EXPECT_EQ(r.mode, ClipMode::WMF);
        EXPECT_EQ(r.format, outputFormatNamed(u"png"));
        EXPECT_EQ(r.size, 600);
        EXPECT_EQ(r.date, QDate(2025, 4, 1));
        EXPECT_EQ(r.time, QTime(9, 30));
        EXPECT_EQ(r.dayOffset, -400);
        EXPECT_EQ(r.passwordFile, QStringLiteral("pw"));
    }
    EXPECT_EQ(parseExportArguments(words("--export a.png --time 23:59:59"))->time, QTime(23, 59, 59));
    // A leading plus sign is accepted, and 400 is the top of the allowed range.
    EXPECT_EQ(parseExportArguments(words("--export a.png --day-offset +400"))->dayOffset, 400);
}

TEST(CommandLine, WrongArgumentsSayWhatIsWrong)
{
    // --export with no value and --export= with an empty one give different messages, and 401
    // falls just outside the -400 to 400 range.
    const struct {
        QStringList args;
        const char *says;
    } cases[] = {
        {{QString()}, "the settings file name is empty"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QString()}, "the settings file name is empty"},
        {words("--export"), "Missing value after '--export'"},
        {words("--export="), "--export needs a file name"},
        {words("--colour red"), "unknown option '--colour'"},
        {words("-x"), "unknown option '-x'"},
        {words("a.ini b.ini"), "unexpected argument 'b.ini'"},
        {words("--size 600 seal.ini"), "--size needs --export"},
        {words("--export a.gif"), "cannot tell the format of 'a.gif'"},
        {words("--export a.png --format gif"), "--format must be"},
        {words("--export a.png --kind seal"), "--kind must be date, name, rect or clip, not 'seal'"},
        {words("--export a.png --mode svg"), "--mode must be bmp or wmf, not 'svg'"},
        {words("--export a.png --size 0"), "--size must be"},
        {words("--export a.png --size 1e3"), "--size must be"},
        {words("--export a.png --date 2024-02-30"), "--date must be"},
        {words("--export a.png --time 24:00"), "--time must be"},
        {words("--export a.png --time 9:30"), "--time must be"},
        {words("--export a.png --day-offset 401"), "--day-offset must be a whole number from -400 to 400"},
        {words("--export a.png --day-offset 1.5"), "--day-offset must be"},
        {words("--export a.png --password-file="), "--password-file needs a file name"},
        {words("--export a.png --batch jobs"), "do not go together"},
        {words("--batch jobs --size 600"), "--size goes on the lines of the batch"},
        {words("--batch jobs seal.ini"), "a settings file goes on the lines of the batch"},
        {words("--help=yes"), "Unexpected value after '--help'"},
    };
    // Every wrong case exits with WrongArguments and a message holding no line break, so it prints
    // as one line.
    for (const auto &c : cases) {
        const Result<CommandLine> line = parseCommandLine(c.args);
        ASSERT_FALSE(line) << shown(c.args);
        EXPECT_EQ(line.error().exitCode, ExitCode::WrongArguments) << shown(c.args);
        EXPECT_TRUE(line.error().message.contains(QString::fromUtf8(c.says)))
            << shown(c.args) << ": " << line.error().message.toStdString();
        EXPECT_FALSE(line.error().message.contains(QLatin1Char('\n')));
    }
}

// A relative settings file is looked up in the current folder first, then in the
// program's folder; ".ini" is added when the name lacks it.
TEST(CommandLine, RelativeSettingsFilesAreFoundHereFirst)
{
    // Both folders hold local.ini, so finding the current folder's copy shows it is searched
    // first.
    QTemporaryDir here, program;
    QFile(here.filePath(QStringLiteral("local.ini"))).open(QIODevice::WriteOnly);
    QFile(program.filePath(QStringLiteral("local.ini"))).open(QIODevice::WriteOnly);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    const QString programDir = program.path() + QLatin1Char('/');
    // "local" gains ".ini" and resolves to the current folder's file.
    EXPECT_EQ(settingsFilePath(QStringLiteral("local"), programDir), here.filePath(QStringLiteral("local.ini")));
    // A name found in neither folder resolves to the program's folder.
    EXPECT_EQ(settingsFilePath(QStringLiteral("other.ini"), programDir), programDir + QStringLiteral("other.ini"));
    // An absolute path is not searched for; it only gains ".ini".
    EXPECT_EQ(settingsFilePath(QStringLiteral("/abs/seal"), programDir), QStringLiteral("/abs/seal.ini"));
    // The ".ini" check is case-sensitive, so "seal.INI" gains a second extension.
    EXPECT_EQ(settingsFilePath(QStringLiteral("seal.INI"), programDir), programDir + QStringLiteral("seal.INI.ini"));
    QDir::setCurrent(previous);
}

// The built program answers --help and --version, and refuses wrong arguments, without a
// window: with no display a window could not even start.
TEST(CommandLine, ProgramAnswersWithoutAWindow)
{
    // The wrong-argument cases expect exit code 2 and exactly one line on standard error.
    const struct {
        QStringList args;
        int code;
        QString out;   // what standard output holds, or begins with
        int errorLines;
    } cases[] = {
        {words("--help"), 0, QStringLiteral("Usage: orvane [SETTINGS]\n"), 0},
        {words("-h"), 0, QStringLiteral("Usage: orvane [SETTINGS]\n"), 0},
        {words("--version"), 0, QStringLiteral("orvane %1\n").arg(QLatin1String(kProgramVersion)), 0},
        {{QString()}, 2, {}, 1},
        {words("--size=600"), 2, {}, 1},
        {words("--bogus"), 2, {}, 1},
    };
    for (const auto &c : cases) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both display variables are removed and the platform is forced to xcb, so any attempt to
        // open a window would fail; passing shows these answers come before a window.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ORVANE_BINARY_DIR "/orvane"), c.args);
        // Waits up to 20 seconds for the program to end.
        ASSERT_TRUE(program.waitForFinished(20000)) << shown(c.args);
        EXPECT_EQ(program.exitCode(), c.code) << shown(c.args);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith(c.out)) << shown(c.args) << ": " << out.toStdString();
        EXPECT_EQ(program.readAllStandardError().count('\n'), c.errorLines) << shown(c.args);
    }
}

// Every option --help shows is in the manual page and the README's section on the command
// line, and no other.
TEST(CommandLine, ManualPageAndReadmeNameTheOptionsTheProgramTakes)
{
    // Matches "--" followed by lowercase letters and hyphens ending in a letter and not preceded
    // by a word character or hyphen, so "--day-offset=-400" gives "--day-offset".
    const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*[a-z]"));
    const auto optionsIn = [&option](const QString &text) {
        QSet<QString> found;
        for (const QRegularExpressionMatch &m : option.globalMatch(text))
            found.insert(m.captured());
        return found;
    };
    const QSet<QString> program = optionsIn(usageText());
    // Confirms the usage text is really being read before the sets are compared.
    EXPECT_TRUE(program.contains(QStringLiteral("--day-offset")));
    for (const char *document : {"data/orvane.1.scd", "README.md"}) {
        QFile file(QStringLiteral(ORVANE_FIXTURES_DIR "/../../") + QLatin1String(document));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << document;
        QString text = QString::fromUtf8(file.readAll());
        // The README starts with "# Orvane", so only its Command line section, up to the next
        // level-two heading, is compared; the manual page is compared whole.
        if (text.startsWith(QLatin1String("# Orvane"))) {
            text = text.section(QStringLiteral("\n## Command line\n"), 1);
            text = text.left(text.indexOf(QLatin1String("\n## ")));
        }
        // Equal sets mean neither document names an option the program lacks, nor misses one it
        // takes.
        EXPECT_EQ(optionsIn(text), program) << document;
    }
}

} // namespace
} // namespace orvane
