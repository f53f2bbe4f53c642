/*
 * Checks how QtPreferenceStore writes its INI file. The fixture gives each test a path in a fresh
 * temporary folder, writes and reads the raw bytes, reports the inode to see whether the file was
 * replaced, and gathers the problems the store reports. Writes inside a Batch reach the file as
 * one replace when it ends, writing the stored value leaves the file alone, and values of another
 * type and failed writes are each reported once.
 */
#include "platform/PreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace orvane {
namespace {

class StoreFile : public ::testing::Test {
protected:
    StoreFile() : path(dir.filePath(QStringLiteral("prefs.ini"))) {}

    // QFile's WriteOnly truncates the existing file in place, so a hand edit keeps the inode and
    // only the store's replace changes it.
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Each replace of the file gives it a new inode.
    ino_t inode() const
    {
        struct stat info {};
        // Gives 0 when the file cannot be stat'ed.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
    }
    void receiveProblems(PreferenceStore &store)
    {
        // The receiver captures the fixture, which outlives the store in every test.
        store.setProblemReceiver([this](const Error &problem) { problems << problem.message; });
    }

    QTemporaryDir dir;
    QString path;
    QStringList problems;
};

TEST_F(StoreFile, ABatchIsOneReplaceThatKeepsWhatWasEditedByHandMeanwhile)
{
    writeFile("[General]\nVersion=1.8\n");
    QtPreferenceStore store(path);
    const ino_t first = inode();
    {
        const PreferenceStore::Batch startUp(store);
        store.write(Preference::Version, QStringLiteral("2.7"));
        store.setOn(Preference::IconStart, true);
        store.write(Preference::MonthForm, QStringLiteral("Normal"));
        // Inside the Batch nothing has reached the file yet.
        EXPECT_EQ(inode(), first);
        EXPECT_EQ(fileBytes(), "[General]\nVersion=1.8\n");
        // Edited by hand while the program runs.
        writeFile("[General]\nVersion=1.8\nMustLogComment=1\n");
    }
    const ino_t second = inode();
    // The single replace at the Batch's end keeps MustLogComment, written by hand after the Batch
    // began, next to the three changes.
    EXPECT_NE(second, first);
    const QtPreferenceStore nextRun(path);
    EXPECT_EQ(nextRun.read(Preference::Version), QStringLiteral("2.7"));
    EXPECT_TRUE(nextRun.isOn(Preference::IconStart));
    EXPECT_EQ(nextRun.stored(Preference::MonthForm), QStringLiteral("Normal"));
    EXPECT_TRUE(nextRun.isOn(Preference::MustLogComment));

    // Writing what is stored already is no change: the file stays as it is.
    store.write(Preference::Version, QStringLiteral("2.7"));
    store.setOn(Preference::IconStart, true);
    EXPECT_EQ(inode(), second);
    store.setOn(Preference::IconStart, false);
    EXPECT_NE(inode(), second);
}

// A hand-written value that is no plain text: told once, read as missing, mended by a write.
TEST_F(StoreFile, AValueOfAnotherTypeIsToldOnceAndReadsAsMissing)
{
    writeFile("[General]\nPointDisp=0, 1\nIconStart=@ByteArray(1)\nVersion=2.7\n");
    QtPreferenceStore store(path);
    receiveProblems(store);
    // "0, 1" reads as a list and "@ByteArray(1)" as bytes; both read as missing, PointDisp's
    // missing value being "1" and on, IconStart's off. Reading PointDisp twice still gives one
    // problem.
    EXPECT_TRUE(store.isOn(Preference::PointDisp));
    EXPECT_EQ(store.read(Preference::PointDisp), QStringLiteral("1"));
    EXPECT_FALSE(store.isOn(Preference::IconStart));
    EXPECT_EQ(store.read(Preference::Version), QStringLiteral("2.7"));
    EXPECT_EQ(problems, (QStringList{QStringLiteral("'PointDisp' のﾃﾞｰﾀ型が不正です"),
                                     QStringLiteral("'IconStart' のﾃﾞｰﾀ型が不正です")}));
    store.setOn(Preference::PointDisp, false);
    EXPECT_FALSE(store.isOn(Preference::PointDisp));
    EXPECT_FALSE(QtPreferenceStore(path).isOn(Preference::PointDisp));
    EXPECT_EQ(problems.size(), 2);
}

TEST_F(StoreFile, AChangeThatCannotBeWrittenNamesItsValue)
{
    // A folder where the file should be: nothing can replace it.
    ASSERT_TRUE(QDir().mkpath(path));
    QtPreferenceStore store(path);
    receiveProblems(store);
    store.write(Preference::ActiveFile, QStringLiteral("/seal/a.ini"));
    {
        const PreferenceStore::Batch startUp(store);
        store.write(Preference::Version, QStringLiteral("2.7"));
        store.write(Preference::MonthForm, QStringLiteral("Normal"));
    }
    // The failed Batch is named by its first change, Version, and MonthForm is not reported.
    EXPECT_EQ(problems, (QStringList{QStringLiteral("'ActiveFile' の設定に失敗しました"),
                                     QStringLiteral("'Version' の設定に失敗しました")}));
}

} // namespace
} // namespace orvane
