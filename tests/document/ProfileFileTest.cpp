/*
 * Fixes the byte-level behaviour of ProfileFile, the INI-style reader and writer. fromBytes parses
 * the bytes, value and setValue read and change entries, and toBytes writes them back. Section and
 * key names match regardless of letter case, lines beginning with ';' are comments, and every line
 * is written ending in CR LF. Values are written as CP932 text and are cut to a byte limit when
 * read.
 */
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
    // Replacing a value keeps everything up to and including the '=' and drops the old value's
    // blanks. A missing key goes after the last non-empty line of its section, ahead of any blank
    // line. A missing section goes at the end of the file, and an unterminated last line first
    // gets CR LF. Line breaks inside a value are removed.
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
    // In CP932 each あ takes two bytes, so 'a' plus 150 of them is 301 bytes. The cut at 254 keeps
    // 'a' and 126 of them, which is 253 bytes, because a 127th would need 255 and the cut falls at
    // a character boundary.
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
    // A key is found only inside its own section. The first matching section, and the first
    // matching key within it, decide the result. Blanks and tabs around the key and the value are
    // trimmed.
    for (const ReadCase &c : cases)
        EXPECT_EQ(ProfileFile::fromBytes(c.file).value("General", "FileType"), c.expected) << c.name;
}

// LF and CR alone end lines as CR LF does; the lines are written back with CR LF. A file
// that begins with the UTF-8 byte order mark is read as UTF-8 and written as CP932.
TEST(ProfileFile, ReadsEveryLineEndAndTheUtf8Mark)
{
    const QByteArray name = cp932::encode(QStringLiteral("山田"));
    const QByteArray crlf = "[General]\r\nFileType=Orvane\r\nName=" + name + "\r\n";
    const QByteArray utf8 = "\xEF\xBB\xBF[General]\r\nFileType=Orvane\r\nName=" + QStringLiteral("山田").toUtf8() + "\r\n";
    const struct {
        const char *name;
        QByteArray bytes;
        QByteArray saved;   // before the appended key
        QByteArray appended;
    } cases[] = {
        {"CR LF", crlf, crlf, cp932::encode(QStringLiteral("田中"))},
        {"LF", "[General]\nFileType=Orvane\nName=" + name + "\n", crlf, cp932::encode(QStringLiteral("田中"))},
        {"CR", "[General]\rFileType=Orvane\rName=" + name, crlf, cp932::encode(QStringLiteral("田中"))},
        {"UTF-8 with its mark", utf8, crlf, cp932::encode(QStringLiteral("田中"))},
    };
    // Every variant must read the same two values. After one key is added, each must write the
    // same CR LF bytes without any byte order mark. The CR-only input has no final line end, yet
    // the appended key still follows a CR LF.
    for (const auto &c : cases) {
        ProfileFile file = ProfileFile::fromBytes(c.bytes);
        EXPECT_EQ(file.value("General", "FileType"), QStringLiteral("Orvane")) << c.name;
        EXPECT_EQ(file.value("General", "Name"), QStringLiteral("山田")) << c.name;
        file.setValue("General", "Other", QStringLiteral("田中"));
        EXPECT_EQ(file.toBytes(), c.saved + "Other=" + c.appended + "\r\n") << c.name;
    }
}

// A value written as it was read keeps its bytes, those that are no CP932 character too,
// and the blanks around it; a changed value is written in the program's form.
TEST(ProfileFile, ValuesWrittenUnchangedKeepTheirBytes)
{
    // The bytes after '=' include some that decode to no CP932 character, with a blank on each
    // side.
    ProfileFile file = ProfileFile::fromBytes("[General]\r\nText= \x8eR\xff\x80\xa0 \r\nOther=a\r\n");
    // Writing back the value just read counts as no change, so the line keeps its original bytes;
    // the Other line, whose value did change, is rewritten from the new text.
    file.setValue("General", "Text", file.value("General", "Text"));
    file.setValue("General", "Other", QStringLiteral("b"));
    EXPECT_EQ(file.toBytes(), QByteArray("[General]\r\nText= \x8eR\xff\x80\xa0 \r\nOther=b\r\n"));
}

} // namespace
} // namespace orvane
