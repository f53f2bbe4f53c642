/*
 * Tests the batch runner: splitJobLine turns one job line into an argument list the way a shell
 * splits words, and runBatch reads job lines from a device or a named source, runs each one as
 * runExport would and writes one result line per job to the error stream. The Batch fixture feeds
 * job text through an in-memory buffer and gives each test its own temporary folder. Batch files
 * are compared byte for byte with single runExport runs, so a batch line is shown to draw exactly
 * what a single export draws.
 */
#include "output/BatchExport.h"
#include "output/ExportCommand.h"
#include "output/JobLine.h"
#include "support/FileSystem.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(JobLine, SplitsAsAShellSplitsPlainWords)
{
    const struct {
        QByteArray line;
        QStringList args;
    } cases[] = {
        {"--export a.png  --size 600\tseal.ini", {"--export", "a.png", "--size", "600", "seal.ini"}},
        {"--export 'my stamp.png' \"dir/with \\\"quote\\\".ini\"", {"--export", "my stamp.png", "dir/with \"quote\".ini"}},
        {"--export=a\\ b.png 'it''s' \"\" x", {"--export=a b.png", "its", "", "x"}},
        {"'a\\b' \"c\\d\" e\\\\f", {"a\\b", "c\\d", "e\\f"}},
        {"--export a#b.png", {"--export", "a#b.png"}},
        {"\xe5\x8d\xb0\xe5\xbd\xb1.png", {QStringLiteral("印影.png")}},
        {"   ", {}},
        {"# a comment --export x.png", {}},
        {"", {}},
    };
    // Blank, whitespace-only and comment lines succeed with an empty list rather than failing, so
    // a batch can pass over them.
    for (const auto &c : cases) {
        const Result<QStringList> args = splitJobLine(c.line);
        ASSERT_TRUE(args) << c.line.toStdString();
        EXPECT_EQ(*args, c.args) << c.line.toStdString();
    }
    // An unclosed single or double quote is the failure case, and its message must begin with "the
    // quote".
    for (const QByteArray &open : {QByteArray("--export 'a.png"), QByteArray("\"a.png")}) {
        const Result<QStringList> args = splitJobLine(open);
        ASSERT_FALSE(args);
        EXPECT_TRUE(args.error().message.startsWith(QLatin1String("the quote"))) << args.error().message.toStdString();
    }
}

// run wraps the job bytes in a read-only QBuffer, collects the error stream in the caller's string
// and returns runBatch's exit code.
struct Batch : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    int run(const QByteArray &jobs, QString &errors)
    {
        // QBuffer takes a pointer to a modifiable array, so the const input is copied into a local
        // that lives until runBatch returns.
        QByteArray input = jobs;
        QBuffer in(&input);
        in.open(QIODevice::ReadOnly);
        QTextStream err(&errors);
        return runBatch(in, err);
    }
};

// Each line as a single export would draw it, its result on its own line; a failing line
// stops nothing.
TEST_F(Batch, EveryJobAsASingleExportWithItsResultByLine)
{
    // d ends in a slash, so appended names form paths and replaceInStrings can insert "single-"
    // right after the folder.
    const QString d = dir.path() + QLatin1Char('/');
    const QList<QStringList> jobs = {
        {"--export", d + "date.png", "--kind", "date", "--date", "2025-04-01", "--size", "300"},
        {"--export", d + "offset.png", "--kind", "date", "--date", "2025-04-01", "--day-offset", "-1"},
        {"--export", d + "name.bmp", "--kind", "name"},
        {"--export", d + "rect.emf", "--kind=rect", "--mode=wmf", "--size=600"},
        {"--export", d + "vector.png", "--mode", "WMF", "--size", "200", "--date", "2025-04-02"},
    };
    QByteArray input = "# April\n\n";
    for (const QStringList &job : jobs)
        input += job.join(QLatin1Char(' ')).toUtf8() + '\n';
    input += "--export " + d.toUtf8() + "bad.png --size 0\n";
    input += "--export " + d.toUtf8() + "missing/dir/x.png\n";
    input += "--export " + d.toUtf8() + "last.png --date 2025-04-03";   // no line end

    QString errors;
    // Any failed line makes the batch exit with 1, yet every other line still ran.
    EXPECT_EQ(run(input, errors), 1);
    // Eight reports: five for the jobs, two failures and the last line; the comment and blank
    // lines report nothing.
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 8) << errors.toStdString();
    for (int i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(lines[i], QStringLiteral("orvane: line %1: wrote %2").arg(i + 3).arg(jobs[i][1]));
        // Each job is rerun alone with "single-" before its file name, so d+"date.png" is compared
        // with d+"single-date.png".
        QStringList args = jobs[i];
        args.replaceInStrings(d, d + QStringLiteral("single-"));
        QString unused;
        QTextStream err(&unused);
        ASSERT_EQ(runExport(args, err), 0) << unused.toStdString();
        EXPECT_EQ(test::fileBytes(jobs[i][1]), test::fileBytes(args[1])) << jobs[i][1].toStdString();
        // Checked as non-empty so that two missing files, which compare equal, cannot pass.
        EXPECT_FALSE(test::fileBytes(jobs[i][1]).isEmpty());
    }
    EXPECT_TRUE(lines[5].startsWith(QLatin1String("orvane: line 8: --size must be"))) << lines[5].toStdString();
    EXPECT_TRUE(lines[6].startsWith(QLatin1String("orvane: line 9: cannot write"))) << lines[6].toStdString();
    EXPECT_EQ(lines[7], QStringLiteral("orvane: line 10: wrote %1last.png").arg(d));
}

// Jobs run on several threads and report in the order of their lines; of two lines that
// write one file, the later one's picture is the file.
TEST_F(Batch, ParallelJobsReportInLineOrderAndTheLastWriterWins)
{
    const QString d = dir.path() + QLatin1Char('/');
    QByteArray input;
    for (int day = 1; day <= 28; ++day)
        input += QStringLiteral("--export %1day%2.png --date 2025-02-%3\n").arg(d).arg(day).arg(day, 2, 10, QLatin1Char('0')).toUtf8();
    input += "--export " + d.toUtf8() + "day3.png --kind name --date 2025-02-03\n";
    input += "--export " + d.toUtf8() + "./day3.png --date 2025-02-20\n";

    QString errors;
    ASSERT_EQ(run(input, errors), 0) << errors.toStdString();
    const QStringList lines = errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Thirty report lines, each numbered by its input line in order although the jobs run in
    // parallel.
    ASSERT_EQ(lines.size(), 30);
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("orvane: line %1: wrote ").arg(i + 1))) << lines[i].toStdString();

    QString unused;
    QTextStream err(&unused);
    ASSERT_EQ(runExport({"--export", d + "single.png", "--date", "2025-02-20"}, err), 0);
    EXPECT_EQ(test::fileBytes(d + "day3.png"), test::fileBytes(d + "single.png"));
    EXPECT_EQ(test::fileBytes(d + "day20.png"), test::fileBytes(d + "single.png"));
    EXPECT_NE(test::fileBytes(d + "day19.png"), test::fileBytes(d + "single.png"));
}

// A folder, an absent path and a device are each refused with exit 1 and exactly one error line
// carrying the case's own message text.
TEST_F(Batch, ASourceThatIsNoFileIsRefused)
{
    // The folder is created so the first case names a real folder rather than an absent one.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("jobs")));
    const struct {
        QString source;
        const char *says;
    } cases[] = {
        {path(QStringLiteral("jobs")), "ﾌｫﾙﾀﾞです。"},
        {path(QStringLiteral("absent")), "ﾌｧｲﾙがありません。"},
        {QStringLiteral("/dev/zero"), "ﾃﾞﾊﾞｲｽです。"},
    };
    for (const auto &c : cases) {
        QString errors;
        QTextStream err(&errors);
        EXPECT_EQ(runBatch(c.source, err), 1);
        EXPECT_EQ(errors.count(QLatin1Char('\n')), 1);
        EXPECT_TRUE(errors.contains(QString::fromUtf8(c.says))) << errors.toStdString();
    }
}

} // namespace
} // namespace orvane
