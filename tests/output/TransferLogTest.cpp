/*
 * Checks how transfer-log entries are named, formatted, encoded and added to a file beside the
 * settings file. An entry built at the fixed time kAt is turned by transferLogLine into CP932
 * bytes ending in CR LF. appendTransferLog writes transferLogHeader first when the log is missing
 * or empty, then appends lines. The TransferLogFile fixture gives each file test its own temporary
 * folder, and writeLog seeds an existing log before an append. Failures come back as a Status
 * whose message carries the path and the system's reason.
 */
#include "output/LogComment.h"
#include "output/TransferLog.h"
#include "platform/Cp932.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace orvane {
namespace {

// A fixed moment for every entry, so that formatted lines and the stamp-number prefix can be
// compared with literal text.
const QDateTime kAt(QDate(1999, 4, 4), QTime(13, 5, 9));

// The defaults give a date stamp in bitmap mode with the comment "abc", the entry most tests
// compare against.
TransferLogEntry entry(const QString &comment = QStringLiteral("abc"), StampKind kind = StampKind::DateStamp,
                       ClipMode mode = ClipMode::BMP)
{
    return {kAt, kind, mode, comment};
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of empty bytes, so an expected empty
    // log can never match a missing one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray cp932(const char *utf8)
{
    // Expected lines are written as UTF-8 source text and passed through the same encoder the log
    // uses, so the tests compare bytes.
    return cp932::encode(QString::fromUtf8(utf8));
}

TEST(TransferLog, PathReplacesOnlyTheLastExtension)
{
    // Only the text after the last dot of the file name is replaced, and a dot in a folder name is
    // ignored. A name with no extension or with a trailing dot gets ".log". An upper-case ".INI"
    // is replaced too.
    const std::pair<const char *, const char *> cases[] = {
        {"/seals/a.ini", "/seals/a.log"},        {"/seals/a.b.ini", "/seals/a.b.log"},
        {"/seals/a", "/seals/a.log"},            {"/seal.d/a", "/seal.d/a.log"},
        {"/seals/.ini", "/seals/.log"},          {"/seals/a.", "/seals/a.log"},
        {"/seals/印鑑.INI", "/seals/印鑑.log"},
    };
    for (const auto &[settings, log] : cases)
        EXPECT_EQ(transferLogPath(QString::fromUtf8(settings)), QString::fromUtf8(log)) << settings;
}

TEST(TransferLog, LinesKeepTheFormatOfOldLogs)
{
    // The header's full-width spaces are part of the expected bytes.
    EXPECT_EQ(transferLogHeader(), cp932("日付（時刻）　　　　\tタイプ\tモード\tコメント\r\n"));
    // Fields are the time as yyyy-MM-dd(HH:mm:ss), the stamp kind, the mode in full-width letters
    // and the comment, joined by TABs. The next case shows that an empty comment still leaves its
    // TAB.
    EXPECT_EQ(transferLogLine(entry()), cp932("1999-04-04(13:05:09)\t日付印\tＢＭＰ\tabc\r\n"));
    EXPECT_EQ(transferLogLine(entry(QString(), StampKind::NameStamp, ClipMode::WMF)),
              cp932("1999-04-04(13:05:09)\tネーム\tＷＭＦ\t\r\n"));
    // For the remaining stamp kinds only the second field is compared.
    EXPECT_EQ(transferLogLine(entry(QStringLiteral("x"), StampKind::RectStamp)).split('\t').at(1), cp932("角形印"));
    EXPECT_EQ(transferLogLine(entry(QStringLiteral("x"), StampKind::ClipStamp)).split('\t').at(1), cp932("拡張印"));
    // A pasted TAB, CR or LF would start a field or a line of its own.
    EXPECT_EQ(transferLogLine(entry(QStringLiteral("a\tb\r\nc\rd\ne"))),
              cp932("1999-04-04(13:05:09)\t日付印\tＢＭＰ\ta b  c d e\r\n"));
}

TEST(TransferLog, PrefixHasTheStampNumberAndFadedInkInBitmapModeOnly)
{
    GeneralSettings general;
    // With default settings the prefix is empty.
    EXPECT_EQ(transferLogPrefix(general, kAt), QString());
    general.DateoutMode = true;
    general.KasureSet = true;
    // 1999-04-04 13:05:09 is day 36254 and 0.5452430... of a day.
    EXPECT_EQ(transferLogPrefix(general, kAt), QStringLiteral("36254.54524 かすれ付 "));
    // Metafile mode drops the faded-ink mark but keeps the stamp number, so the mark appears only
    // in bitmap mode.
    general.clipMode = ClipMode::WMF;
    EXPECT_EQ(transferLogPrefix(general, kAt), QStringLiteral("36254.54524 "));
    general.DateoutMode = false;
    general.clipMode = ClipMode::BMP;
    // Without DateoutMode the number goes and the mark stays; each part of the prefix ends in one
    // space.
    EXPECT_EQ(transferLogPrefix(general, kAt), QStringLiteral("かすれ付 "));
}

// The settings and log names differ only in their last extension, so appendTransferLog's path
// mapping is exercised on every write.
class TransferLogFile : public ::testing::Test {
protected:
    QString settings() const { return m_dir.filePath(QStringLiteral("a.b.ini")); }
    QString log() const { return m_dir.filePath(QStringLiteral("a.b.log")); }
    // Opening WriteOnly truncates any earlier log. An ASSERT here returns only from this helper,
    // not from the test.
    void writeLog(const QByteArray &bytes) const
    {
        QFile file(log());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Removed with its contents after each test, so no file from one test reaches the next.
    QTemporaryDir m_dir;
};

TEST_F(TransferLogFile, TheHeaderGoesIntoANewFileAndEntriesAreAppended)
{
    ASSERT_TRUE(appendTransferLog(settings(), entry(QStringLiteral("one"))).ok());
    ASSERT_TRUE(appendTransferLog(settings(), entry(QStringLiteral("two"))).ok());
    EXPECT_EQ(bytesOf(log()), transferLogHeader() + transferLogLine(entry(QStringLiteral("one"))) +
                                  transferLogLine(entry(QStringLiteral("two"))));
    // Appending never creates the settings file itself.
    EXPECT_FALSE(QFile::exists(settings()));
}

TEST_F(TransferLogFile, AnEntryStartsALineOfItsOwn)
{
    // A final LF or CR LF is kept as it is, a lone CR is completed to CR LF, and text without a
    // break gets CR LF, so the entry always starts a new line.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"", transferLogHeader()},   // an empty file gets the header
        {"old\r\n", "old\r\n"},
        {"old\n", "old\n"},
        {"old\r", "old\r\n"},
        {"cut off", "cut off\r\n"},
    };
    for (const auto &[before, kept] : cases) {
        // Each case rewrites the same log from scratch, so the cases do not depend on one another.
        writeLog(before);
        ASSERT_TRUE(appendTransferLog(settings(), entry()).ok());
        EXPECT_EQ(bytesOf(log()), kept + transferLogLine(entry())) << before.toStdString();
    }
}

TEST_F(TransferLogFile, ASettingsFileNamedLikeItsLogIsRefused)
{
    const QString settingsLog = m_dir.filePath(QStringLiteral("seal.log"));
    // A settings path already ending in .log maps to itself. The call must fail, name that path
    // and create nothing.
    const Status written = appendTransferLog(settingsLog, entry());
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(settingsLog));
    EXPECT_FALSE(QFile::exists(settingsLog));
}

TEST_F(TransferLogFile, AFolderInThePlaceOfTheLogIsAnErrorWithTheReason)
{
    // A folder under the log's name makes the write fail with EISDIR. The message must give the
    // fixed lead line, then the log path, then the system's text for that error.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("a.b.log")));
    const Status written = appendTransferLog(settings(), entry());
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.startsWith(QStringLiteral("印影転送ﾛｸﾞに書き込めません。\r\n") + log()));
    EXPECT_TRUE(written.error().message.contains(QString::fromLocal8Bit(strerror(EISDIR))));
}

// A full disk, as a file-size limit just past the log's end: the entry that does not fit
// is taken back whole, and the reason is the system's.
TEST_F(TransferLogFile, AFullDiskLeavesTheLogAsItWas)
{
    const QByteArray before = transferLogHeader() + transferLogLine(entry(QStringLiteral("one")));
    writeLog(before);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    // The limit is ten bytes past the current end, less than a whole line, so the write fails
    // partway with EFBIG.
    limited.rlim_cur = static_cast<rlim_t>(before.size() + 10);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const Status written = appendTransferLog(settings(), entry(QStringLiteral("two")));
    // The limit is restored before the result is checked, so a failed assertion cannot leave it on
    // later tests.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);

    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(written.error().message.contains(QString::fromLocal8Bit(strerror(EFBIG))));
    // The log must be byte for byte what it was, so the part of the line that was written has been
    // removed.
    EXPECT_EQ(bytesOf(log()), before);
}

TEST(LogComment, OkNeedsACommentWhenCompulsoryAndOneTheLogCanHold)
{
    // An empty comment is accepted unless the second argument makes a comment compulsory.
    EXPECT_EQ(logCommentProblem(QString(), false), std::nullopt);
    EXPECT_EQ(logCommentProblem(QStringLiteral("請求書 No.5 ｱｲｳ"), true), std::nullopt);
    EXPECT_EQ(logCommentProblem(QString(), true), QStringLiteral("コメントを入力しないと次へ進めません。"));
    // Characters CP932 cannot hold are reported once each, in the order first met, between CR LF
    // pairs: "a😀b€😀" lists "😀€".
    const std::optional<QString> problem = logCommentProblem(QStringLiteral("a😀b€😀"), false);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QStringLiteral("\r\n😀€\r\n"))) << problem->toStdString();
}

} // namespace
} // namespace orvane
