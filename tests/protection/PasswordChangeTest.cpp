/*
 * Checks PasswordChange, which checks the typed fields for one kind of password, shows its
 * messages through a ScriptedUserInteraction and stores through a PasswordSlot. HeldPassword is
 * that slot in memory, counting stores, and every stored form is read back with PasswordCodec's
 * Matches and IsSet. The cases cover confirm's outcomes and messages, the old-password check that
 * shows nothing, captions and first-time warnings, and the characters a new password may hold.
 */
#include "protection/PasswordChange.h"
#include "protection/PasswordCodec.h"
#include "support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// The argument is the work factor, as the stored prefix in PasswordCodecTest shows; 1 keeps each
// Protect quick.
const PasswordCodec kCodec(1);

// A password held in memory, counting how often a new one was stored.
class HeldPassword : public PasswordSlot {
public:
    // nullptr holds no password; any other text must be one Protect accepts, since value() is
    // taken unchecked.
    explicit HeldPassword(const char *plain) : m_stored(plain ? kCodec.Protect(QString::fromUtf8(plain)).value() : QString()) {}
    QString stored() const override { return m_stored; }
    void store(const QString &stored) override
    {
        m_stored = stored;
        ++stores;
    }
    int stores = 0;

private:
    QString m_stored;
};

using Outcome = PasswordChange::Outcome;

struct ConfirmCase {
    const char *name;
    PasswordKind kind;
    const char *current;   // nullptr: no password set
    bool hintsOn;
    const char *oldTyped, *newTyped, *repeated;
    Outcome outcome;
    std::vector<const char *> messages;
    const char *afterwards;   // the password set afterwards; nullptr: none
    int stores;
};

TEST(PasswordChange, ConfirmChecksTheFieldsInOrderAndStoresOnlyAChange)
{
    // A missing or wrong old password stays at the old field, a differing repetition or a
    // character without an exact CP932 form clears the new fields, and retyping the current
    // password closes without a store. The start-up notice shows with hints on or off, the
    // no-password notice before it only with hints on; an empty name-lock password is refused only
    // with hints on.
    const ConfirmCase cases[] = {
        {"stamp set for the first time", PasswordKind::Stamp, nullptr, true, "", "abc", "abc", Outcome::Close, {}, "abc", 1},
        {"changed to the same text", PasswordKind::Stamp, "abc", true, "abc", "abc", "abc", Outcome::Close, {}, "abc", 0},
        {"old one missing", PasswordKind::Stamp, "abc", true, "", "x", "x", Outcome::StayAtOld,
         {"以前のﾊﾟｽﾜｰﾄﾞを入力して下さい。"}, "abc", 0},
        {"old one wrong", PasswordKind::NameLock, "abc", true, "ABC", "x", "x", Outcome::StayAtOld,
         {"以前のﾊﾟｽﾜｰﾄﾞが違います。"}, "abc", 0},
        {"repetition differs", PasswordKind::StartUp, nullptr, true, "", "abc", "abd", Outcome::ClearedNew,
         {"ﾊﾟｽﾜｰﾄﾞが違います。"}, nullptr, 0},
        {"start-up password cleared", PasswordKind::StartUp, "abc", true, "abc", "", "", Outcome::Close,
         {"パスワードなしに設定しました。",
          "Orvane 起動時のﾊﾟｽﾜｰﾄﾞを削除しました。\r\n次回より起動時にﾊﾟｽﾜｰﾄﾞ確認は不要です。"},
         nullptr, 1},
        {"start-up password cleared, hints off", PasswordKind::StartUp, "abc", false, "abc", "", "", Outcome::Close,
         {"Orvane 起動時のﾊﾟｽﾜｰﾄﾞを削除しました。\r\n次回より起動時にﾊﾟｽﾜｰﾄﾞ確認は不要です。"}, nullptr, 1},
        {"start-up password set", PasswordKind::StartUp, nullptr, true, "", "ﾊﾟｽ 1", "ﾊﾟｽ 1", Outcome::Close,
         {"Orvane 起動時のﾊﾟｽﾜｰﾄﾞを設定しました。\r\n次回より起動時にﾊﾟｽﾜｰﾄﾞ確認が必要になります。"}, "ﾊﾟｽ 1", 1},
        {"name lock without a password, hints on", PasswordKind::NameLock, nullptr, true, "", "", "", Outcome::StayAtNew,
         {"ﾊﾟｽﾜｰﾄﾞを入力して下さい。"}, nullptr, 0},
        {"name lock without a password, hints off", PasswordKind::NameLock, nullptr, false, "", "", "", Outcome::Close, {},
         nullptr, 0},
        {"name-lock password set", PasswordKind::NameLock, nullptr, true, "", "lock", "lock", Outcome::Close,
         {"名前変更ﾛｯｸ解除時のﾊﾟｽﾜｰﾄﾞを設定しました。\r\n解除の際にﾊﾟｽﾜｰﾄﾞ確認が必要になります。"}, "lock", 1},
        {"new text without an exact CP932 form", PasswordKind::Stamp, nullptr, true, "", "a€", "a€", Outcome::ClearedNew,
         {"その文字はﾊﾟｽﾜｰﾄﾞに使用できません。"}, nullptr, 0},
    };
    for (const ConfirmCase &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUserInteraction ui;
        HeldPassword held(c.current);
        const QString before = held.stored();
        PasswordChange change(c.kind, held, ui, kCodec, c.hintsOn);
        EXPECT_EQ(change.confirm(QString::fromUtf8(c.oldTyped), QString::fromUtf8(c.newTyped),
                                 QString::fromUtf8(c.repeated)),
                  c.outcome);
        QStringList expected;
        for (const char *m : c.messages)
            expected << QString::fromUtf8(m);
        EXPECT_EQ(ui.texts(QStringLiteral("information")), expected);
        // Each information message follows one beep, so the counts are equal.
        EXPECT_EQ(ui.beeps(), expected.size());
        EXPECT_EQ(held.stores, c.stores);
        // Protect takes a fresh salt, so an unchanged stored text shows that nothing was protected
        // again, not just that the same password is still held.
        if (c.stores == 0) {
            EXPECT_EQ(held.stored(), before);
        }
        if (c.afterwards)
            EXPECT_TRUE(PasswordCodec::Matches(held.stored(), QString::fromUtf8(c.afterwards)));
        else
            EXPECT_FALSE(PasswordCodec::IsSet(held.stored()));
    }
}

TEST(PasswordChange, TheNewFieldSendsTheFocusBackForAMissingOrWrongOldPassword)
{
    ScriptedUserInteraction ui;
    HeldPassword stamp("abc");
    PasswordChange change(PasswordKind::Stamp, stamp, ui, kCodec, true);
    // The message is returned, not shown: ui.calls() stays empty to the end.
    EXPECT_EQ(change.oldPasswordProblem(QString()), QStringLiteral("以前のﾊﾟｽﾜｰﾄﾞを入力して下さい。"));
    EXPECT_EQ(change.oldPasswordProblem(QStringLiteral("abd")), QStringLiteral("以前のﾊﾟｽﾜｰﾄﾞが違います。"));
    EXPECT_EQ(change.oldPasswordProblem(QStringLiteral("abc")), std::nullopt);

    HeldPassword lock("abc");
    // A set name-lock password gives no problem for an empty old field, and with no password set
    // there is nothing to check.
    EXPECT_EQ(PasswordChange(PasswordKind::NameLock, lock, ui, kCodec, true).oldPasswordProblem(QString()),
              std::nullopt);
    HeldPassword none(nullptr);
    EXPECT_EQ(PasswordChange(PasswordKind::StartUp, none, ui, kCodec, true).oldPasswordProblem(QString()),
              std::nullopt);
    EXPECT_TRUE(ui.calls().empty());
}

TEST(PasswordChange, CaptionsAndTheWarningsBeforeAFirstPassword)
{
    struct Case {
        PasswordKind kind;
        const char *current;
        const char *caption;
        const char *warning;   // nullptr: none
    };
    const Case cases[] = {
        {PasswordKind::Stamp, nullptr, "印鑑別パスワード設定 ( Orvane )", nullptr},
        {PasswordKind::StartUp, nullptr, "起動時パスワード設定 ( Orvane )",
         "このﾊﾟｽﾜｰﾄﾞを設定すると、以後起動時に\r\nﾊﾟｽﾜｰﾄﾞ確認を行うようになります。\r\nﾊﾟｽﾜｰﾄﾞを忘れないようにご注意下さい。"},
        {PasswordKind::StartUp, "x", "起動時パスワード設定 ( Orvane )", nullptr},
        {PasswordKind::NameLock, nullptr, "名前変更ﾛｯｸﾊﾟｽﾜｰﾄﾞ設定 ( Orvane )",
         "このロック設定をすると、以後日付印およびネーム印で\r\n名前の欄が変更できないようになります。\r\n"
         "まずロック解除時のﾊﾟｽﾜｰﾄﾞを設定して下さい。"},
    };
    for (const Case &c : cases) {
        ScriptedUserInteraction ui;
        HeldPassword held(c.current);
        PasswordChange change(c.kind, held, ui, kCodec, true);
        EXPECT_EQ(change.caption(), QString::fromUtf8(c.caption));
        // The old field is asked for exactly when a password is already set.
        EXPECT_EQ(change.asksOldPassword(), c.current != nullptr);
        // A warning comes only before a first start-up or name-lock password; a stamp password, or
        // a start-up one already set, gives none.
        change.warnWhenUnset();
        EXPECT_EQ(ui.texts(QStringLiteral("warning")),
                  c.warning ? QStringList{QString::fromUtf8(c.warning)} : QStringList());
        EXPECT_EQ(ui.beeps(), c.warning ? 1 : 0);
    }
}

TEST(PasswordChange, NewPasswordsTakeOneByteCharactersOnly)
{
    // Allowed here: letters, digits, space, ASCII punctuation and half-width katakana. Refused:
    // tab and DEL, hiragana, full-width forms, €, ¥ and an emoji.
    for (const char16_t *allowed : {u"", u"abc XYZ 09", u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", u"ｱｲｳﾞﾟ｡｢｣､･"})
        EXPECT_TRUE(isAllowedInNewPassword(QString::fromUtf16(allowed))) << QString::fromUtf16(allowed).toStdString();
    // Latin-1 ¡ and ß sit where CP932 has half-width katakana, but are not those characters.
    for (const char16_t *refused : {u"¡", u"ß", u"a\tb", u"あ", u"ア", u"ａ", u"€", u"¥", u"😀", u"\u007f"})
        EXPECT_FALSE(isAllowedInNewPassword(QString::fromUtf16(refused))) << QString::fromUtf16(refused).toStdString();
}

} // namespace
} // namespace orvane::test
