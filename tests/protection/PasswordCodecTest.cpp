/*
 * Checks PasswordCodec: Protect turns a password into "$pbkdf2-sha256$factor$salt$key", IsSet and
 * Matches read such a form, and Adopt takes text from elsewhere. Under Adopt an empty text stays
 * no password, a digest form is kept as it is even when malformed, and a legacy hex text is
 * decoded and protected again with the codec's own factor. Protect refuses a text that has no
 * exact CP932 form.
 */
#include "protection/PasswordCodec.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Few iterations keep the tests quick; the codec is the one the program uses.
const PasswordCodec kCodec(1000);

TEST(PasswordCodec, EmptyPasswordIsNoPassword)
{
    // The empty password is stored as an empty text, which IsSet reads as no password; it matches
    // only an empty typed text.
    EXPECT_EQ(kCodec.Protect(QString()).value(), QString());
    EXPECT_FALSE(PasswordCodec::IsSet(QString()));
    EXPECT_TRUE(PasswordCodec::Matches(QString(), QString()));
    EXPECT_FALSE(PasswordCodec::Matches(QString(), QStringLiteral("a")));
}

TEST(PasswordCodec, NewValuesTakeTheDefaultWorkFactorAndAFreshSalt)
{
    const PasswordCodec codec;
    const QString stored = codec.Protect(QStringLiteral("Secret")).value();
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$600000$")));
    // The stored form starts with '$', never a hex digit, which keeps it apart from the hex legacy
    // texts Adopt decodes.
    EXPECT_FALSE(QStringLiteral("0123456789ABCDEFabcdef").contains(stored.at(0)));
    EXPECT_FALSE(stored.contains(QStringLiteral("Secret")));
    EXPECT_TRUE(PasswordCodec::Matches(stored, QStringLiteral("Secret")));
}

TEST(PasswordCodec, SamePasswordTwiceGivesTwoStoredFormsThatBothMatch)
{
    const QString first = kCodec.Protect(QStringLiteral("ﾊﾟｽ1")).value();
    const QString second = kCodec.Protect(QStringLiteral("ﾊﾟｽ1")).value();
    EXPECT_NE(first, second);
    EXPECT_TRUE(PasswordCodec::IsSet(first));
    EXPECT_TRUE(PasswordCodec::Matches(first, QStringLiteral("ﾊﾟｽ1")));
    EXPECT_TRUE(PasswordCodec::Matches(second, QStringLiteral("ﾊﾟｽ1")));
}

TEST(PasswordCodec, MatchingIsExact)
{
    const QString stored = kCodec.Protect(QStringLiteral("Secret")).value();
    for (const QString &typed : {QStringLiteral("secret"), QStringLiteral("Secret "), QStringLiteral("Secre"),
                                QStringLiteral("Secrett"), QString()})
        EXPECT_FALSE(PasswordCodec::Matches(stored, typed)) << typed.toStdString();
}

// The password's bytes are its exact CP932 form: a character without one never stands in
// for another ("?" and "€" once shared a byte), and a text holding one cannot be a password.
TEST(PasswordCodec, OnlyTheExactTextMatches)
{
    struct Case {
        const char16_t *stored;
        const char16_t *typed;
        bool matches;
    };
    const Case cases[] = {
        {u"??", u"??", true},   {u"??", u"€€", false}, {u"??", u"¥¥", false}, {u"??", u"😀😀", false},
        {u"abc", u"abc", true}, {u"abc", u"ABC", false}, {u"abc", u"abc ", false}, {u"abc", u"ab", false},
        {u"abc", u"ａｂｃ", false}, {u"ﾊﾟｽ", u"ﾊﾟｽ", true}, {u"ﾊﾟｽ", u"パス", false},
    };
    for (const Case &c : cases) {
        const QString stored = kCodec.Protect(QString::fromUtf16(c.stored)).value();
        EXPECT_EQ(PasswordCodec::Matches(stored, QString::fromUtf16(c.typed)), c.matches)
            << QString::fromUtf16(c.stored).toStdString() << " / " << QString::fromUtf16(c.typed).toStdString();
    }
    // Each holds a character without an exact CP932 form, so Protect refuses it outright.
    for (const char16_t *refused : {u"€€", u"😀", u"a¥", u"한"})
        EXPECT_FALSE(kCodec.Protect(QString::fromUtf16(refused)).ok()) << QString::fromUtf16(refused).toStdString();
}

TEST(PasswordCodec, MalformedDigestsAreHeldSetAndMatchNothing)
{
    const QString good = kCodec.Protect(QStringLiteral("pw")).value();
    const QStringList parts = good.split(QLatin1Char('$'));   // "", tag, factor, salt, key
    // Each keeps the tag but breaks one part: no fields, factor 0, a factor past the 32-bit
    // maximum of 2147483647, a salt cut to 10 characters, a key cut to 40, an extra field, two '!'
    // in the key, a negative factor.
    const QStringList malformed = {
        QStringLiteral("$pbkdf2-sha256$"),
        QStringLiteral("$pbkdf2-sha256$0$") + parts[3] + QLatin1Char('$') + parts[4],
        QStringLiteral("$pbkdf2-sha256$99999999999$") + parts[3] + QLatin1Char('$') + parts[4],
        QStringLiteral("$pbkdf2-sha256$1000$") + parts[3].left(10) + QLatin1Char('$') + parts[4],
        QStringLiteral("$pbkdf2-sha256$1000$") + parts[3] + QLatin1Char('$') + parts[4].left(40),
        QStringLiteral("$pbkdf2-sha256$1000$") + parts[3] + QLatin1Char('$') + parts[4] + QStringLiteral("$x"),
        QStringLiteral("$pbkdf2-sha256$1000$") + parts[3] + QStringLiteral("$!!") + parts[4].mid(2),
        QStringLiteral("$pbkdf2-sha256$-5$") + parts[3] + QLatin1Char('$') + parts[4],
    };
    for (const QString &stored : malformed) {
        // A malformed form stays set, so a damaged entry never turns into no password, yet it
        // matches nothing.
        EXPECT_TRUE(PasswordCodec::IsSet(*kCodec.Adopt(stored)));
        EXPECT_EQ(*kCodec.Adopt(stored), stored);
        EXPECT_FALSE(PasswordCodec::Matches(stored, QStringLiteral("pw"))) << stored.toStdString();
    }
}

TEST(PasswordCodec, DigestFormSurvivesAdopt)
{
    const QString stored = kCodec.Protect(QStringLiteral("pw")).value();
    EXPECT_EQ(*kCodec.Adopt(stored), stored);
    EXPECT_EQ(*kCodec.Adopt(QString()), QString());
}

struct LegacyCase {
    const char *text;
    const char *password;   // nullptr: adopted as no password
};

TEST(PasswordCodec, LegacyTextsAreDecodedAndReprotected)
{
    // Each character's byte plus the legacy offset, as two hex digits.
    const LegacyCase cases[] = {
        {"68696A", "abc"},
        {"68696a", "abc"},
        {"68696A7", "abc"},        // odd length: the last character is dropped
        {"ABCDEF", nullptr},       // no decimal digit
        {"0", nullptr},            // the digits read exactly "0"
        {"A0", nullptr},
        {"5", nullptr},            // one character: no pair
        {"3738", "01"},
        {"B8", "\xef\xbd\xb1"},    // the half-width katakana A, CP932 byte 0xB1
    };
    // "68" less 'a', 0x61, gives the offset 7; "3738" is 0x30 + 7 and 0x31 + 7, "01", and "B8" is
    // 0xB1 + 7. No decimal digit, digits reading "0" or no whole pair adopt as no password.
    for (const LegacyCase &c : cases) {
        const Result<QString> result = kCodec.Adopt(QString::fromLatin1(c.text));
        ASSERT_TRUE(result) << c.text;
        const QString &adopted = *result;
        if (!c.password) {
            EXPECT_EQ(adopted, QString()) << c.text;
            continue;
        }
        // The decoded text is protected again with this codec's factor, 1000, and adopting that
        // result changes nothing.
        EXPECT_TRUE(adopted.startsWith(QStringLiteral("$pbkdf2-sha256$1000$"))) << c.text;
        EXPECT_TRUE(PasswordCodec::Matches(adopted, QString::fromUtf8(c.password))) << c.text;
        EXPECT_EQ(*kCodec.Adopt(adopted), adopted);
    }
}

TEST(PasswordCodec, LegacyPairThatIsNotHexIsAConversionError)
{
    // Texts with a decimal digit are parsed in pairs, and a pair that is no hex number fails with
    // the pair quoted after a '$': "6G", "6 " and "1" with a full-width one.
    for (const auto &[text, message] :
         {std::pair{"686G6A", "'$6G' は整数ではありません"}, std::pair{"6 8", "'$6 ' は整数ではありません"},
          std::pair{"1１", "'$1１' は整数ではありません"}}) {
        const Result<QString> adopted = kCodec.Adopt(QString::fromUtf8(text));
        ASSERT_FALSE(adopted) << text;
        EXPECT_EQ(adopted.error().message, QString::fromUtf8(message));
    }
}

} // namespace
} // namespace orvane
