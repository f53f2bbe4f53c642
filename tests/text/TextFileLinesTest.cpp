/*
 * Tests splitTextLines, which splits CP932 bytes into decoded lines and turns them into a
 * TextFileLines. It applies TextLineLimits and sets shortened when a limit cut anything. It also
 * tests readTextFileLines, which reads at most maxBytes of a file from the chosen end, and
 * findLineContaining, which searches the lines from a start index.
 */
#include "platform/Cp932.h"
#include "text/LineSearch.h"
#include "text/TextFileLines.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Builds the expected QStringList from UTF-8 literals, so the cases can write Japanese text
// directly.
QStringList lines(std::initializer_list<const char *> utf8)
{
    QStringList out;
    for (const char *line : utf8)
        out << QString::fromUtf8(line);
    return out;
}

TEST(TextFileLines, EveryLineEndEndsALine)
{
    // A trailing line end adds no empty last line: a\r\nb\r\n gives two lines. A lone \r, a lone
    // \n and \r\n each end exactly one line, so a\r\rb\r\n\r\n gives a, an empty line, b and
    // another empty line.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"", {}},
        {"a", lines({"a"})},
        {"a\r\nb\r\n", lines({"a", "b"})},
        {"a\nb", lines({"a", "b"})},
        {"a\rb\r", lines({"a", "b"})},
        {"a\r\rb\r\n\r\n", lines({"a", "", "b", ""})},
        {"\n\n", lines({"", ""})},
        {cp932::encode(QStringLiteral("印鑑\r\nｶﾅ")), lines({"印鑑", "ｶﾅ"})},
        // A lead byte with no second byte, and bytes CP932 does not use.
        {"a\x88\r\n\xa0\xfd", lines({"a\xef\xbf\xbd", "\xef\xbf\xbd\xef\xbf\xbd"})},
    };
    for (const auto &[bytes, expected] : cases) {
        const TextFileLines read = splitTextLines(bytes, KeptPart::Start);
        EXPECT_EQ(read.lines, expected) << bytes.toStdString();
        EXPECT_FALSE(read.shortened);
    }
}

TEST(TextFileLines, TooManyLinesKeepTheChosenPart)
{
    const QByteArray bytes = "1\r\n2\r\n3\r\n4\r\n5\r\n";
    TextLineLimits limits;
    limits.maxLines = 2;
    const TextFileLines start = splitTextLines(bytes, KeptPart::Start, limits);
    EXPECT_EQ(start.lines, lines({"1", "2"}));
    EXPECT_TRUE(start.shortened);
    const TextFileLines end = splitTextLines(bytes, KeptPart::End, limits);
    EXPECT_EQ(end.lines, lines({"4", "5"}));
    EXPECT_TRUE(end.shortened);
    limits.maxLines = 5;
    EXPECT_FALSE(splitTextLines(bytes, KeptPart::End, limits).shortened);
}

TEST(TextFileLines, LongLinesAreCutOnACharacterBoundary)
{
    TextLineLimits limits;
    // In CP932 ab印鑑 takes 6 bytes, since each kanji takes 2. A 5-byte cut would split 鑑, so the
    // line stops after 印 at 4 bytes.
    limits.maxLineBytes = 5;
    const TextFileLines read = splitTextLines(cp932::encode(QStringLiteral("ab印鑑\r\nabcde\r\n")), KeptPart::Start, limits);
    EXPECT_EQ(read.lines, lines({"ab印", "abcde"}));
    EXPECT_TRUE(read.shortened);
}

TEST(TextFileLines, ALongFileIsReadFromTheKeptPartWithoutItsPartialLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.log"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("first line\r\nsecond\r\nthird\r\nlast\r\n");
    }
    TextLineLimits limits;
    // Reading from the end, the first line, ond, is only part of a line and is dropped. Reading
    // from the start, the partial seco is dropped, so only first line is left.
    limits.maxBytes = 16;   // "ond\r\nthird\r\nlast\r\n" from the end, "first line\r\nseco" from the start
    const Result<TextFileLines> end = readTextFileLines(path, KeptPart::End, limits);
    ASSERT_TRUE(end.ok());
    EXPECT_EQ(end->lines, lines({"third", "last"}));
    EXPECT_TRUE(end->shortened);
    const Result<TextFileLines> start = readTextFileLines(path, KeptPart::Start, limits);
    ASSERT_TRUE(start.ok());
    EXPECT_EQ(start->lines, lines({"first line"}));

    // A directory and a missing file both give a failed Result instead of empty text.
    EXPECT_FALSE(readTextFileLines(dir.path(), KeptPart::Start).ok());
    EXPECT_FALSE(readTextFileLines(dir.filePath(QStringLiteral("missing.txt")), KeptPart::Start).ok());
}

TEST(LineSearch, FindsFromTheGivenLineInExactCase)
{
    const QStringList text = lines({"alpha", "Beta", "beta gamma", "delta"});
    // The search is case-sensitive and includes the start line. From start 3, beta is not found,
    // and a start past the end or an empty needle gives nullopt.
    EXPECT_EQ(findLineContaining(text, 0, QStringLiteral("beta")), 2);
    EXPECT_EQ(findLineContaining(text, 0, QStringLiteral("Beta")), 1);
    EXPECT_EQ(findLineContaining(text, 2, QStringLiteral("a")), 2);
    EXPECT_EQ(findLineContaining(text, 3, QStringLiteral("beta")), std::nullopt);
    EXPECT_EQ(findLineContaining(text, 4, QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(findLineContaining(text, 0, QString()), std::nullopt);
}

} // namespace
} // namespace orvane
