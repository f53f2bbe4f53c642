/*
 * Tests runExport, which reads export arguments, draws a stamp and writes it to a file, reporting
 * on a text stream: wrong arguments give exit 2 and one line, a file that cannot be written gives
 * 1, success gives 0, and a settings file lacking keys exports with a one-line warning. The Export
 * fixture gives each test a temporary folder and collects what one run writes to the stream. The
 * tests check picture size, corner and ink by size, mode and format, repeatable output, EMF
 * headers, and the built program exporting with no display.
 */
#include "output/ExportCommand.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct Export : ::testing::Test {
    QTemporaryDir dir;
    QString errors;

    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

    int run(const QStringList &args)
    {
        // Cleared before each run, so every check sees only the latest run's output.
        errors.clear();
        QTextStream err(&errors);
        return runExport(args, err);
    }
};

TEST_F(Export, WrongArgumentsGiveOneLineAndExitCodeTwo)
{
    // Each case pairs arguments with the text the error line must name; --picture without --kind
    // clip is refused with a message naming "--kind clip".
    const struct { QStringList args; const char *names; } cases[] = {
        {{QStringLiteral("--export")}, "--export"},
        {{QStringLiteral("--export"), QStringLiteral("a.gif")}, "a.gif"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--kind"), QStringLiteral("seal")}, "--kind"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--format"), QStringLiteral("gif")}, "--format"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--mode"), QStringLiteral("svg")}, "--mode"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--size"), QStringLiteral("0")}, "--size"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--size"), QStringLiteral("1e3")}, "--size"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--date"), QStringLiteral("2024-02-30")}, "--date"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--date")}, "--date"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--colour"), QStringLiteral("red")}, "--colour"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("x.ini"), QStringLiteral("y.ini")}, "y.ini"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--kind"), QStringLiteral("clip")}, "clip"},
        {{QStringLiteral("--export"), QStringLiteral("a.png"), QStringLiteral("--picture"), QStringLiteral("p.png")}, "--kind clip"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.args.join(' ').toStdString();
        // One line, prefixed "orvane: ", naming the offending argument.
        EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
        EXPECT_TRUE(errors.startsWith(QLatin1String("orvane: "))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QLatin1String(c.names))) << errors.toStdString();
    }
}

TEST_F(Export, UnwritableFileGivesOneLineAndExitCodeOne)
{
    // The folder does not exist, so writing fails with exit 1 and one line naming the file.
    EXPECT_EQ(run({QStringLiteral("--export"), path("missing/dir/seal.png")}), 1);
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(errors.contains(QLatin1String("seal.png")));
}

// A settings file without the keys a stamp needs still exports, with the defaults, and
// says so in one line on stderr so that a script knows its file was incomplete; a
// complete file says nothing.
TEST_F(Export, SettingsFileMissingKeysExportsWithAWarning)
{
    QFile partial(path("partial.ini"));
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    // The file holds only its type key, so every key a stamp needs takes its default.
    partial.write("[General]\r\nFileType=Orvane\r\n");
    partial.close();

    // The export still succeeds and writes a picture, and the single warning line says the
    // defaults were used.
    EXPECT_EQ(run({QStringLiteral("--export"), path("partial.png"), path("partial.ini")}), 0);
    EXPECT_TRUE(QImage(path("partial.png")).width() > 0);
    EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
    EXPECT_TRUE(errors.startsWith(QLatin1String("orvane: warning: "))) << errors.toStdString();
    EXPECT_TRUE(errors.contains(QStringLiteral("初期値"))) << errors.toStdString();

    // Without any settings file there is nothing missing to warn about, so the stream stays empty.
    ASSERT_EQ(run({QStringLiteral("--export"), path("defaults.png")}), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST_F(Export, PicturesBySizeModeAndFormat)
{
    const struct { const char *file; QStringList options; QSize size; bool transparentCorner; } cases[] = {
        {"plain.png", {}, {256, 256}, false},
        {"plain.bmp", {}, {256, 256}, false},
        {"wide.png", {QStringLiteral("--size"), QStringLiteral("600")}, {600, 600}, false},
        {"vector.png", {QStringLiteral("--mode"), QStringLiteral("wmf"), QStringLiteral("--size"), QStringLiteral("300")},
         {300, 300}, true},
        // A BMP holds no transparency: the metafile's picture lies on white paper.
        {"vector.bmp", {QStringLiteral("--mode"), QStringLiteral("wmf"), QStringLiteral("--size"), QStringLiteral("300")},
         {300, 300}, false},
        {"forced.dat", {QStringLiteral("--format"), QStringLiteral("png")}, {256, 256}, false},
    };
    for (const auto &c : cases) {
        const QStringList args = QStringList{QStringLiteral("--export"), path(c.file), QStringLiteral("--date"),
                                             QStringLiteral("2024-01-01")} + c.options;
        ASSERT_EQ(run(args), 0) << errors.toStdString();
        QImage image;
        ASSERT_TRUE(image.load(path(c.file))) << c.file;
        EXPECT_EQ(image.size(), c.size) << c.file;
        // Only a metafile drawn into a PNG keeps a transparent corner; every other case must have
        // a white one.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)) == 0, c.transparentCorner) << c.file;
        if (!c.transparentCorner) {
            EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << c.file;
        }
        // Red ink on the frame's left edge, half way down.
        const QRgb edge = image.pixel(1, image.height() / 2);
        // The bounds allow for smoothed edges while still telling red ink from paper.
        EXPECT_GT(qRed(edge), 200) << c.file;
        EXPECT_LT(qGreen(edge), 100) << c.file;
    }
}

// The name and rect stamps: the preview as drawn (the stamp area in its top-left corner),
// or at an output size in the stamp area's proportions.
TEST_F(Export, NameAndRectStampsInTheirStampAreas)
{
    // Each ink point lies on the stamp's left frame edge: at 600 wide the rect stamp is 600 by
    // 237, with ink at (2, 118).
    const struct { const char *file; const char *kind; QStringList options; QSize size; QPoint ink; } cases[] = {
        {"name.png", "name", {}, {256, 256}, {1, 128}},
        {"rect.png", "rect", {}, {256, 256}, {1, 50}},
        {"rect600.png", "rect", {QStringLiteral("--size"), QStringLiteral("600")}, {600, 237}, {2, 118}},
    };
    for (const auto &c : cases) {
        const QStringList args = QStringList{QStringLiteral("--export"), path(c.file), QStringLiteral("--kind"),
                                             QString::fromLatin1(c.kind)} + c.options;
        ASSERT_EQ(run(args), 0) << errors.toStdString();
        QImage image;
        ASSERT_TRUE(image.load(path(c.file))) << c.file;
        EXPECT_EQ(image.size(), c.size) << c.file;
        const QRgb edge = image.pixel(c.ink);
        EXPECT_GT(qRed(edge), 200) << c.file;
        EXPECT_LT(qGreen(edge), 100) << c.file;
    }
}

// With the date fixed, two runs that differ only in the output name must give identical bytes.
TEST_F(Export, FixedDateDrawsTheSamePictureEveryTime)
{
    const QStringList args{QStringLiteral("--export"), path("a.png"), QStringLiteral("--date"), QStringLiteral("1999-04-04")};
    ASSERT_EQ(run(args), 0);
    QStringList again = args;
    again[1] = path("b.png");
    ASSERT_EQ(run(again), 0);
    QFile a(path("a.png")), b(path("b.png"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(Export, EmfFilesAreEnhancedMetafiles)
{
    // Default options, a large size and metafile mode at a large size all write an enhanced
    // metafile, because the ".emf" name chooses the format.
    for (const QStringList &options : {QStringList{}, QStringList{QStringLiteral("--size"), QStringLiteral("2000")},
                                       QStringList{QStringLiteral("--mode"), QStringLiteral("wmf"),
                                                   QStringLiteral("--size"), QStringLiteral("2000")}}) {
        ASSERT_EQ(run(QStringList{QStringLiteral("--export"), path("seal.emf")} + options), 0) << errors.toStdString();
        QFile file(path("seal.emf"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray emf = file.readAll();
        ASSERT_GT(emf.size(), 88);
        EXPECT_EQ(emf.left(4), QByteArray("\x01\x00\x00\x00", 4));   // EMR_HEADER
        // The header record carries the " EMF" signature at byte offset 40.
        EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
    }
}

// The built program exports with no display at all.
TEST_F(Export, ProgramExportsWithoutADisplay)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Unlike the command line test, no platform is forced either, so the export must work with
    // whatever the program chooses on its own.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ORVANE_BINARY_DIR "/orvane"),
                  {QStringLiteral("--export"), path("seal.png"), QStringLiteral("--kind"), QStringLiteral("date")});
    // Waits up to 30 seconds for the export to finish.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_TRUE(QImage(path("seal.png")).size() == QSize(256, 256));

    // The same QProcess is reused: --export with no value must exit 2 with one line on standard
    // error.
    program.start(QStringLiteral(ORVANE_BINARY_DIR "/orvane"), {QStringLiteral("--export")});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    EXPECT_EQ(program.readAllStandardError().count('\n'), 1);
}

} // namespace
} // namespace orvane
