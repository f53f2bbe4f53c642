/*
 * Checks the CP932 helpers. encode and decode must round-trip each sample, byteCount must equal
 * the encoded length, truncateToBytes may cut only between characters, and encodeExact and
 * canEncode reject text that would not come back unchanged.
 */
#include "platform/Cp932.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// A string paired with the exact bytes it must encode to.
struct Sample {
    const char16_t *text;
    QByteArray bytes;
};

TEST(Cp932, RoundTripsTheCharactersTheProgramUses)
{
    // The samples cover kanji, half-width and full-width kana, full-width symbols, a circled digit
    // and a font name that contains an ASCII space.
    const Sample samples[] = {
        {u"印鑑", QByteArray("\x88\xf3\x8a\xd3")},
        {u"ｶﾞ", QByteArray("\xb6\xde")},
        {u"ガ", QByteArray("\x83\x4b")},
        {u"～", QByteArray("\x81\x60")},
        {u"－", QByteArray("\x81\x7c")},
        {u"￥", QByteArray("\x81\x8f")},
        {u"①", QByteArray("\x87\x40")},
        {u"ＭＳ Ｐ明朝", QByteArray("\x82\x6c\x82\x72\x20\x82\x6f\x96\xbe\x92\xa9")},
    };
    for (const Sample &s : samples) {
        const QString text = QString::fromUtf16(s.text);
        EXPECT_EQ(cp932::encode(text), s.bytes) << text.toStdString();
        EXPECT_EQ(cp932::decode(s.bytes), text) << text.toStdString();
        EXPECT_EQ(cp932::byteCount(text), s.bytes.size());
    }
}

TEST(Cp932, TruncatesOnCharacterBoundaries)
{
    const QString text = QStringLiteral("ab漢字");  // 2 + 2 + 2 bytes
    // A limit of 5 falls inside 字, so the whole character is dropped; a limit of 3 falls inside 漢.
    EXPECT_EQ(cp932::truncateToBytes(text, 6), text);
    EXPECT_EQ(cp932::truncateToBytes(text, 5), QStringLiteral("ab漢"));
    EXPECT_EQ(cp932::truncateToBytes(text, 3), QStringLiteral("ab"));
}

TEST(Cp932, ExactEncodingRefusesWhatItCannotRoundTrip)
{
    // Real question marks in the input pass, so a "?" in the output does not by itself mean a
    // character was replaced.
    EXPECT_EQ(cp932::encodeExact(QStringLiteral("??")), QByteArray("??"));
    EXPECT_EQ(cp932::encodeExact(QStringLiteral("ｶﾞ印")), QByteArray("\xb6\xde\x88\xf3"));
    EXPECT_EQ(cp932::encodeExact(QString()), QByteArray());
    // A character outside CP932, including the no-break space, makes the whole result false, even
    // when other characters in the text could be encoded.
    for (const char16_t *text : {u"€", u"¥", u"😀", u"a한", u"\u00a0"})
        EXPECT_FALSE(cp932::encodeExact(QString::fromUtf16(text))) << QString::fromUtf16(text).toStdString();
    // The substituting form still writes "?" for such characters.
    EXPECT_EQ(cp932::encode(QStringLiteral("€")), QByteArray("?"));
}

TEST(Cp932, TellsWhatCannotBeEncoded)
{
    // Kanji, an ASCII space and half-width kana together are accepted.
    EXPECT_TRUE(cp932::canEncode(QStringLiteral("部署名 ｱｲｳ")));
    EXPECT_FALSE(cp932::canEncode(QStringLiteral("😀")));
    EXPECT_FALSE(cp932::canEncode(QStringLiteral("한")));
}

} // namespace
} // namespace orvane
