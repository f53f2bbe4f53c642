#include "document/ProfileFile.h"

#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct WriteCase {
    const char *name;
    QByteArray before;
    QString section;
    QString key;
    QString value;
    QByteArray after;
};

TEST(ProfileFile, WritesReplaceInPlaceAndAppendWhatIsMissing)
{
    const WriteCase cases[] = {
        {"new file", "", "A", "k", "v", "[A]\r\nk=v\r\n"},
        {"replace, key keeps its spelling", "[A]\r\nK=old\r\nz=1\r\n", "a", "k", "new",
         "[A]\r\nK=new\r\nz=1\r\n"},
        {"replace keeps what stands before the value", "[A]\r\n k = old \r\n", "A", "k", "new",
         "[A]\r\n k =new\r\n"},
        {"missing key after the last filled line of its section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n",
         "A", "k", "v", "[A]\r\nx=1\r\nk=v\r\n\r\n[B]\r\ny=2\r\n"},
        {"missing section at the end", ";c\r\n[B]\r\ny=2", "A", "k", "v",
         ";c\r\n[B]\r\ny=2\r\n[A]\r\nk=v\r\n"},
        {"comment lines are not keys", "[A]\r\n;k=1\r\n", "A", "k", "2", "[A]\r\n;k=1\r\nk=2\r\n"},
        {"lines end in CR LF", "[A]\nk=1\n", "A", "j", "2", "[A]\r\nk=1\r\nj=2\r\n"},
        {"a value is one line", "", "A", "k", "a\r\nb", "[A]\r\nk=ab\r\n"},
        {"CP932", "", "A", "k", QStringLiteral("ﾌｧｲﾙ名"), "[A]\r\nk=\xcc\xa7\xb2\xd9\x96\xbc\r\n"},
    };
    for (const WriteCase &c : cases) {
        ProfileFile file = ProfileFile::fromBytes(c.before);
        file.setValue(c.section, c.key, c.value);
        EXPECT_EQ(file.toBytes(), c.after) << c.name;
    }
}

struct ReadCase {
    const char *name;
    QByteArray file;
    QString expected;
};

TEST(ProfileFile, ReadsTheFirstMatchTrimmedAndCut)
{
    const QByteArray longValue = "a" + cp932::encode(QString(150, QChar(u'あ')));
    const ReadCase cases[] = {
        {"letter case of section and key", "[general]\r\nFILETYPE=x\r\n", "x"},
        {"blanks around key and value", "[General]\r\n  FileType =\t x y \r\n", "x y"},
        {"first section and first key win",
         "[General]\r\nFileType=1\r\nFileType=2\r\n[General]\r\nFileType=3\r\n", "1"},
        {"missing key", "[General]\r\nOther=1\r\n", ""},
        {"missing section", "[Generals]\r\nFileType=1\r\n", ""},
        {"key before any section", "FileType=1\r\n", ""},
        {"comment", "[General]\r\n;FileType=1\r\n", ""},
        {"254 bytes at a character boundary", "[General]\r\nFileType=" + longValue + "\r\n",
         QLatin1Char('a') + QString(126, QChar(u'あ'))},
    };
    for (const ReadCase &c : cases)
        EXPECT_EQ(ProfileFile::fromBytes(c.file).value("General", "FileType"), c.expected) << c.name;
}

} // namespace
} // namespace orvane
