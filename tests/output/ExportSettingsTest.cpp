/*
 * Tests the export command line against saved settings files: the kind and clip mode saved in a
 * file act like the matching --kind and --mode options, a protected file opens only with the right
 * --password-file, and any settings file that cannot be read ends with exit code 1 and one error
 * line. Each test saves or stores files in a temporary folder, then calls run(), which adds the
 * output path and a fixed date, calls runExport with stderr caught in a string, and reads back
 * whatever picture was written. Whole outcomes are compared, so two runs match only when exit
 * code, error text and picture bytes all agree.
 */
#include "output/ExportCommand.h"

#include "document/SettingsFile.h"
#include "platform/Clock.h"
#include "support/ScriptedUserInteraction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Answers false to every password question, so no interactive answer can supply a password in
// these tests.
class NoPrompt final : public FilePasswordPrompt {
public:
    bool ask(const QString &, const QString &) override { return false; }
};

// What one export run gave: exit code, error text and the bytes written.
struct Outcome {
    int code;
    QString errors;
    QByteArray picture;
    // Defaulted equality compares all three fields, so a difference in error text alone makes two
    // runs unequal.
    friend bool operator==(const Outcome &, const Outcome &) = default;
};

struct ExportSettings : ::testing::Test {
    QTemporaryDir dir;
    test::ScriptedUserInteraction ui;
    NoPrompt prompt;
    FixedClock clock{QDateTime(QDate(2019, 6, 1), QTime(9, 0))};
    MonthNames months;
    // Declared after the members it is built from, which C++ constructs first because members are
    // built in declaration order.
    SettingsContext context{ui, prompt, clock, months, PasswordCodec(1000)};

    QString path(const QString &name) const { return dir.filePath(name); }

    // Saves a settings file "seal.ini" holding doc.
    void saveSeal(StampDocument doc) { ASSERT_TRUE(SaveSettingsFile(doc, path(QStringLiteral("seal.ini")), context)); }

    void storeText(const QString &name, const QByteArray &text)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    Outcome run(QStringList options)
    {
        const QString out = path(QStringLiteral("out.png"));
        // Removes the previous run's picture so a failing run shows an empty picture, not one left
        // over from an earlier run.
        QFile::remove(out);
        Outcome outcome{0, {}, {}};
        QTextStream err(&outcome.errors);
        // The caller's options come first and the output path and fixed date are added at the end.
        options << QStringLiteral("--export") << out << QStringLiteral("--date") << QStringLiteral("2019-06-01");
        outcome.code = runExport(options, err);
        QFile file(out);
        if (file.open(QIODevice::ReadOnly))
            outcome.picture = file.readAll();
        return outcome;
    }
};

TEST_F(ExportSettings, SettingsFileGivesTheDocumentItsKindAndItsMode)
{
    StampDocument doc{QDate(2019, 6, 1)};
    doc.General.clipMode = ClipMode::WMF;
    doc.DateStamp.Line03.setText(QStringLiteral("山田"));
    saveSeal(doc);
    const QString seal = path(QStringLiteral("seal"));   // ".ini" is appended

    const Outcome fromFile = run({seal, QStringLiteral("--size"), QStringLiteral("100")});
    EXPECT_EQ(fromFile.code, 0) << fromFile.errors.toStdString();
    EXPECT_FALSE(fromFile.picture.isEmpty());
    // Adding --wmf, the mode saved in the file, changes nothing; --bmp changes the picture; and
    // dropping the settings file changes it too, which shows the file was read.
    EXPECT_EQ(fromFile, run({seal, QStringLiteral("--size"), QStringLiteral("100"), QStringLiteral("--mode"), QStringLiteral("wmf")}));
    EXPECT_NE(fromFile, run({seal, QStringLiteral("--size"), QStringLiteral("100"), QStringLiteral("--mode"), QStringLiteral("bmp")}));
    EXPECT_NE(fromFile, run({QStringLiteral("--size"), QStringLiteral("100"), QStringLiteral("--mode"), QStringLiteral("wmf")}));

    // The file is saved again with the name stamp as its active kind, so a run without --kind must
    // give the same outcome as --kind name.
    doc.activeKind = StampKind::NameStamp;
    saveSeal(doc);
    const Outcome nameTab = run({seal});
    EXPECT_EQ(nameTab, run({seal, QStringLiteral("--kind"), QStringLiteral("name")}));
    EXPECT_NE(nameTab, run({seal, QStringLiteral("--kind"), QStringLiteral("date")}));
}

TEST_F(ExportSettings, PasswordComesFromAPasswordFile)
{
    StampDocument doc{QDate(2019, 6, 1)};
    // Stores the password protected by a codec built with the same 1000 as the fixture's context,
    // so the export can check it.
    doc.General.StampPass = PasswordCodec(1000).Protect(QStringLiteral("s3cret")).value();
    saveSeal(doc);
    // The right file ends in CR LF, so the line end must be stripped. The wrong file differs only
    // in the case of one letter, so the comparison must be case-sensitive.
    storeText(QStringLiteral("right.txt"), "s3cret\r\n");
    storeText(QStringLiteral("wrong.txt"), "S3cret\n");
    const QString seal = path(QStringLiteral("seal.ini"));
    const QString passwordFile = QStringLiteral("--password-file");

    EXPECT_EQ(run({passwordFile, path(QStringLiteral("right.txt")), seal}).code, 0);
    // Each failing argument list, paired with the text its one error line must contain: the
    // missing option, or the name of the bad file.
    const struct {
        QStringList args;
        const char *names;
    } failures[] = {
        {{seal}, "--password-file"},
        {{passwordFile, path(QStringLiteral("wrong.txt")), seal}, "wrong.txt"},
        {{passwordFile, path(QStringLiteral("absent.txt")), seal}, "absent.txt"},
    };
    for (const auto &f : failures) {
        const Outcome outcome = run(f.args);
        EXPECT_EQ(outcome.code, 1) << f.names;
        EXPECT_EQ(outcome.errors.count(QLatin1Char('\n')), 1) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.contains(QLatin1String(f.names))) << outcome.errors.toStdString();
        // The password must not show up in the error text in any letter case.
        EXPECT_FALSE(outcome.errors.contains(QLatin1String("s3cret"), Qt::CaseInsensitive));
        EXPECT_TRUE(outcome.picture.isEmpty());
    }
}

TEST_F(ExportSettings, UnreadableSettingsFileGivesOneLineAndExitCodeOne)
{
    // One file carries a FileType other than Orvane. The other has the right FileType, but this
    // test expects its StampPass value to make the file unreadable.
    storeText(QStringLiteral("other.ini"), "[General]\r\nFileType=Other\r\n");
    storeText(QStringLiteral("damaged.ini"), "[General]\r\nFileType=Orvane\r\nStampPass=6G\r\n");
    for (const char *name : {"absent.ini", "other.ini", "damaged.ini"}) {
        const Outcome outcome = run({path(QString::fromLatin1(name))});
        EXPECT_EQ(outcome.code, 1) << name;
        EXPECT_EQ(outcome.errors.count(QLatin1Char('\n')), 1) << outcome.errors.toStdString();
        // Each error line starts with the program's name prefix.
        EXPECT_TRUE(outcome.errors.startsWith(QLatin1String("orvane: "))) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.errors.contains(QLatin1String(name))) << outcome.errors.toStdString();
        EXPECT_TRUE(outcome.picture.isEmpty());
    }
}

} // namespace
} // namespace orvane
