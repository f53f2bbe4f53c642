#include "platform/FileNames.h"
#include "platform/FileReplacement.h"
#include "platform/InputFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

namespace orvane {
namespace {

// Names in UTF-8 read as text; bytes that are not UTF-8 (a Shift-JIS name, a Latin-1
// name, a cut character) come back as the same bytes.
TEST(FileNames, EveryNameComesBackAsItsBytes)
{
    const struct {
        QByteArray bytes;
        QString text;   // empty: not readable as text
    } cases[] = {
        {"seal.ini", QStringLiteral("seal.ini")},
        {"\xe5\x8d\xb0\xe5\xbd\xb1.ini", QStringLiteral("印影.ini")},
        {"\xf0\x9f\x98\x80", QStringLiteral("😀")},
        {"\x88\xf3\x89\x65.ini", {}},          // 印影 in Shift-JIS
        {"caf\xe9.ini", {}},                   // Latin-1
        {"\xe5\x8d", {}},                      // a cut character
        {"\xc0\xaf\xed\xa0\x80", {}},          // an overlong slash, an encoded surrogate
    };
    for (const auto &c : cases) {
        const QString name = decodeFileName(c.bytes);
        if (!c.text.isEmpty()) {
            EXPECT_EQ(name, c.text);
        }
        EXPECT_EQ(encodeFileName(name), c.bytes) << c.bytes.toHex().toStdString();
    }
}

TEST(FileNames, AFileWithANameThatIsNotUtf8IsWrittenAndReadUnderItsName)
{
    QTemporaryDir dir;
    const QByteArray bytes = QFile::encodeName(dir.path()) + "/\x88\xf3\x89\x65.ini";
    const QString name = decodeFileName(bytes);
    ASSERT_TRUE(replaceFile(name, "contents"));
    EXPECT_EQ(readRegularFile(name, 100).value(), QByteArray("contents"));

    DIR *folder = ::opendir(QFile::encodeName(dir.path()).constData());
    ASSERT_NE(folder, nullptr);
    QList<QByteArray> names;
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.')
            names << QByteArray(entry->d_name);
    }
    ::closedir(folder);
    EXPECT_EQ(names, QList<QByteArray>{QByteArray("\x88\xf3\x89\x65.ini")});
    ::unlink(bytes.constData());   // QTemporaryDir could not name it
}

} // namespace
} // namespace orvane
