#include "platform/FileReplacement.h"
#include "platform/InputFile.h"
#include "support/FileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orvane {
namespace {

using test::fileBytes;
using test::storeBytes;

struct FileReplacement : ::testing::Test {
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); }
};

TEST_F(FileReplacement, ReplacesTheTargetOfALinkAndKeepsItsPermissions)
{
    const QString file = path(QStringLiteral("seal.ini"));
    ASSERT_TRUE(storeBytes(file, "old"));
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    ASSERT_TRUE(QFile::link(file, path(QStringLiteral("link.ini"))));

    ASSERT_TRUE(replaceFile(path(QStringLiteral("link.ini")), "new contents"));
    EXPECT_EQ(QFileInfo(path(QStringLiteral("link.ini"))).symLinkTarget(), file);
    EXPECT_EQ(fileBytes(file), QByteArray("new contents"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("link.ini"), QStringLiteral("seal.ini")}));
}

TEST_F(FileReplacement, AFullDiskLeavesThePreviousFileAndSaysWhy)
{
    const QString file = path(QStringLiteral("stamp.png"));
    ASSERT_TRUE(storeBytes(file, "a valid picture"));
    Status written;
    {
        const test::FileSizeLimit limit(100);
        written = replaceFile(file, QByteArray(5000, 'x'));
    }
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, QStringLiteral("ﾌｧｲﾙｻｲｽﾞの上限を超えます。"));
    EXPECT_EQ(fileBytes(file), QByteArray("a valid picture"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("stamp.png")});
}

// Contents that write themselves: what they wrote replaces the file; a writer that fails
// halfway, in the new file beside it or in place, leaves the previous file as it was.
TEST_F(FileReplacement, StreamedContentsReplaceTheFileOnlyWhenWhole)
{
    const auto writes = [](const QByteArray &first, bool fails) -> ContentWriter {
        return [first, fails](QIODevice &device) -> Status {
            device.write(first);
            if (fails)
                return Error::failed(QStringLiteral("the writer stopped"));
            device.write(" and the rest");
            return {};
        };
    };
    const QString file = path(QStringLiteral("stamp.bmp"));
    ASSERT_TRUE(storeBytes(file, "old"));
    ASSERT_TRUE(replaceFile(file, writes("new", false)));
    EXPECT_EQ(fileBytes(file), QByteArray("new and the rest"));
    const Status failed = replaceFile(file, writes("half", true));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().message, QStringLiteral("the writer stopped"));
    EXPECT_EQ(fileBytes(file), QByteArray("new and the rest"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("stamp.bmp")});

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString locked = path(QStringLiteral("locked/stamp.bmp"));
    ASSERT_TRUE(storeBytes(locked, "a longer old picture"));
    const test::LockedFolder folder(path(QStringLiteral("locked")));
    if (!folder.locked())
        GTEST_SKIP() << "this system lets the tests create files in any folder";
    ASSERT_FALSE(replaceFile(locked, writes("half", true)));
    EXPECT_EQ(fileBytes(locked), QByteArray("a longer old picture"));
    ASSERT_TRUE(replaceFile(locked, writes("new", false)));
    EXPECT_EQ(fileBytes(locked), QByteArray("new and the rest"));
}

// Small and large writes, gathered or written through, land in their order; a file left
// for a later flush is whole at once, and the flush names a folder it cannot reach.
TEST_F(FileReplacement, StreamedWritesOfEverySizeKeepTheirOrder)
{
    QByteArray expected;
    const ContentWriter writes = [&expected](QIODevice &device) -> Status {
        for (const int size : {1, 70000, 3, 65535, 65536, 2, 131072, 5}) {
            const QByteArray piece(size, static_cast<char>('a' + size % 26));
            expected += piece;
            device.write(piece);
        }
        return {};
    };
    const QString file = path(QStringLiteral("stamp.png"));
    ASSERT_TRUE(replaceFile(file, writes, DiskFlush::Later));
    EXPECT_EQ(fileBytes(file), expected);
    EXPECT_TRUE(flushFileSystems({dir.path()}));
    const Status missing = flushFileSystems({dir.path(), path(QStringLiteral("absent"))});
    ASSERT_FALSE(missing);
    EXPECT_FALSE(missing.error().message.isEmpty());
}

// Whatever is under the name and is not a regular file stays as it was, and the reason
// names what it is; a FIFO would block the writer, a device swallow the file.
TEST_F(FileReplacement, RefusesWhatIsNotARegularFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_TRUE(test::makeFifo(path(QStringLiteral("fifo"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("device"))));
    test::makeLinkLoop(QDir(dir.path()), QStringLiteral("loop"));
    const struct {
        const char *name;
        const char *reason;
    } cases[] = {
        {"folder", "ﾌｫﾙﾀﾞです。"},
        {"fifo", "名前付きﾊﾟｲﾌﾟ (FIFO) です。"},
        {"device", "ﾃﾞﾊﾞｲｽです。"},
        {"loop", "ｼﾝﾎﾞﾘｯｸﾘﾝｸが循環しています。"},
        {"missing/seal.ini", "保存先のﾌｫﾙﾀﾞがありません。"},
    };
    for (const auto &c : cases) {
        const Status written = replaceFile(path(QString::fromUtf8(c.name)), "contents");
        ASSERT_FALSE(written) << c.name;
        EXPECT_TRUE(written.error().message.startsWith(QString::fromUtf8(c.reason)))
            << c.name << ": " << written.error().message.toStdString();
    }
    EXPECT_TRUE(test::isFifo(path(QStringLiteral("fifo"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(QFileInfo(path(QStringLiteral("device"))).symLinkTarget(), QStringLiteral("/dev/null"));
}

// A file whose folder takes no new files is written in place; so is a name that leaves
// no room for the name of a file beside it.
TEST_F(FileReplacement, WritesInPlaceWhereNoFileCanBeMadeBeside)
{
    const QString longName = path(QString(250, QLatin1Char('n')) + QStringLiteral(".ini"));
    ASSERT_TRUE(replaceFile(longName, "first"));
    ASSERT_TRUE(replaceFile(longName, "second, longer"));
    EXPECT_EQ(fileBytes(longName), QByteArray("second, longer"));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("locked")));
    const QString file = path(QStringLiteral("locked/seal.ini"));
    ASSERT_TRUE(storeBytes(file, "a longer old text"));
    const test::LockedFolder folder(path(QStringLiteral("locked")));
    if (!folder.locked())
        GTEST_SKIP() << "this system lets the tests create files in any folder";
    ASSERT_TRUE(replaceFile(file, "new"));
    EXPECT_EQ(fileBytes(file), QByteArray("new"));
    const Status created = replaceFile(path(QStringLiteral("locked/new.ini")), "new");
    ASSERT_FALSE(created);
}

// A file that is too long, a FIFO, a device: refused before anything is read; a first
// line ends at LF, CR LF, CR or the end of the file.
TEST(InputFile, ReadsOnlyRegularFilesWithinTheirLimits)
{
    QTemporaryDir dir;
    const QDir d(dir.path());
    ASSERT_TRUE(storeBytes(d.filePath(QStringLiteral("big")), QByteArray(2000, '\n')));
    ASSERT_TRUE(test::makeFifo(d.filePath(QStringLiteral("fifo"))));
    EXPECT_EQ(readRegularFile(d.filePath(QStringLiteral("big")), 1999).error().message,
              QStringLiteral("ﾌｧｲﾙが大きすぎます (上限 1 KB)。"));
    EXPECT_EQ(readRegularFile(d.filePath(QStringLiteral("big")), 2000).value().size(), 2000);
    EXPECT_TRUE(readRegularFile(d.filePath(QStringLiteral("fifo")), 10).error().message.contains(QLatin1String("FIFO")));
    EXPECT_TRUE(readFirstLine(QStringLiteral("/dev/zero"), 10).error().message.startsWith(QStringLiteral("ﾃﾞﾊﾞｲｽです。")));
    EXPECT_TRUE(readRegularFile(dir.path(), 10).error().message.startsWith(QStringLiteral("ﾌｫﾙﾀﾞです。")));

    const struct {
        QByteArray contents;
        QByteArray line;
    } lines[] = {{"secret", "secret"}, {"secret\n", "secret"}, {"secret\r\nnext", "secret"},
                 {"secret\rnext", "secret"}, {"", ""}, {"\nsecond", ""}, {"0123456789", "0123456789"}};
    for (const auto &c : lines) {
        ASSERT_TRUE(storeBytes(d.filePath(QStringLiteral("line")), c.contents));
        const Result<QByteArray> line = readFirstLine(d.filePath(QStringLiteral("line")), 10);
        ASSERT_TRUE(line) << c.contents.toStdString();
        EXPECT_EQ(*line, c.line);
    }
    ASSERT_TRUE(storeBytes(d.filePath(QStringLiteral("line")), "0123456789A\n"));
    EXPECT_EQ(readFirstLine(d.filePath(QStringLiteral("line")), 10).error().message,
              QStringLiteral("最初の行が長すぎます (上限 10 ﾊﾞｲﾄ)。"));
}

} // namespace
} // namespace orvane
