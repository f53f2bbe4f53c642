/*
 * Tests the password prompt TInPass against a ScriptedUserInteraction, which records each message
 * and beep so that tests can read them back. Every prompt is built from a password already run
 * through PasswordCodec(1), as a stored one would be. The tests check each mode's caption and
 * labels, that only the stored password accepts, that Cancel and Escape both reject, and how text
 * without a CP932 form compares. The edit is always cleared once the prompt closes.
 */
#include "protection/PasswordCodec.h"
#include "protection/ui/TInPass.h"
#include "support/Child.h"
#include "support/ScriptedUserInteraction.h"
#include "support/Typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

QString protect(const char *plain)
{
    // Gives the stored form of a plain password under codec version 1; value() assumes Protect
    // succeeds for these short ASCII inputs.
    return PasswordCodec(1).Protect(QString::fromUtf8(plain)).value();
}

TEST(TInPass, EachModeShowsItsTexts)
{
    struct Case {
        TInPass::Mode mode;
        const char *caption, *label1, *label3;
    };
    // The path passed in is "/Seals/Yamada.ini". SettingsFile mode shows it in Label3 as
    // "/seals/yamada.ini", lowercased. StartUp mode leaves Label3 empty even though the same path
    // is passed.
    const Case cases[] = {
        {TInPass::Mode::SettingsFile, "Orvane 設定ﾌｧｲﾙ読込", "設定ファイルを読み込みます。", "/seals/yamada.ini"},
        {TInPass::Mode::StartUp, "Orvane 起動ﾁｪｯｸ", "Orvane の起動ﾊﾟｽﾜｰﾄﾞを確認します。", ""},
    };
    for (const Case &c : cases) {
        // A fresh recorder for each case, so calls from one mode never count toward the next.
        ScriptedUserInteraction ui;
        TInPass prompt(ui, c.mode, protect("secret"), QStringLiteral("/Seals/Yamada.ini"));
        EXPECT_EQ(prompt.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(child<QLabel>(prompt, "Label1")->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(child<QLabel>(prompt, "Label2")->text(), QStringLiteral("パスワードを入力してください。"));
        EXPECT_EQ(child<QLabel>(prompt, "Label3")->text(), QString::fromUtf8(c.label3));
    }
}

TEST(TInPass, AcceptsOnlyTheStoredPassword)
{
    ScriptedUserInteraction ui;
    TInPass prompt(ui, TInPass::Mode::StartUp, protect("secret"));
    prompt.show();
    auto *edit = child<QLineEdit>(prompt, "Edit1");
    // Focus is only meaningful once the window is active; until then hasFocus would be false
    // wherever focus was set.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&prompt));
    EXPECT_TRUE(edit->hasFocus());

    // Five typed characters show as five asterisks. The input method is off, so keys reach the
    // field directly and are not composed first.
    typeText(edit, QStringLiteral("wrong"));
    EXPECT_EQ(edit->displayText(), QStringLiteral("*****"));
    EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
    // A wrong password gives one message after a beep, empties the field and leaves the prompt
    // open for another try.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。")});
    EXPECT_TRUE(ui.calls()[0].afterBeep);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_TRUE(prompt.isVisible());

    typeText(edit, QStringLiteral("secret"));
    QTest::mouseClick(child<QPushButton>(prompt, "Button1"), Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(edit->text(), QString()) << "no typed password outlives the prompt";
    // Accepting adds no message: the one recorded is still the single wrong-password notice.
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST(TInPass, CancelAndEscapeClose)
{
    // Both routes out are tried; the partial "secr" must be discarded without any message.
    for (const bool escape : {false, true}) {
        ScriptedUserInteraction ui;
        TInPass prompt(ui, TInPass::Mode::SettingsFile, protect("secret"), QStringLiteral("a.ini"));
        prompt.show();
        typeText(child<QLineEdit>(prompt, "Edit1"), QStringLiteral("secr"));
        if (escape)
            QTest::keyClick(child<QLineEdit>(prompt, "Edit1"), Qt::Key_Escape);
        else
            QTest::mouseClick(child<QPushButton>(prompt, "Button2"), Qt::LeftButton);
        EXPECT_EQ(prompt.result(), QDialog::Rejected);
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(child<QLineEdit>(prompt, "Edit1")->text(), QString());
        EXPECT_TRUE(ui.calls().empty());
    }
}

// A stored password of the "?" kind opens with exactly that text, never with characters
// that have no CP932 form.
TEST(TInPass, CharactersWithoutACp932FormMatchNothing)
{
    ScriptedUserInteraction ui;
    TInPass prompt(ui, TInPass::Mode::StartUp, protect("??"));
    prompt.show();
    auto *edit = child<QLineEdit>(prompt, "Edit1");
    typeText(edit, QStringLiteral("€€"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(prompt.isVisible());
    typeText(edit, QStringLiteral("??"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
}

} // namespace
} // namespace orvane::test
