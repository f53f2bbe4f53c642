/*
 * Tests the set-password dialog TInputpass, which has an old field (Edit1), a new field (Edit2)
 * and a confirming field (Edit3). HeldPassword stands in for the place a protected password lives.
 * The dialog reads from it when it opens and writes to it only on acceptance, using the shared
 * kCodec. The fixture builds and shows the dialog under a parent window and waits until it is
 * active. Each test then drives it with keys and clicks. The tests check focus moves, the
 * characters the new field takes, the check of the old password, and that Cancel leaves the stored
 * value as it was.
 */
#include "protection/PasswordCodec.h"
#include "protection/ui/TInputpass.h"
#include "support/Child.h"
#include "support/ScriptedUserInteraction.h"
#include "support/Typing.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// One codec for both the slot's preset values and the dialog, so stored forms are comparable.
const PasswordCodec kCodec(1);

// Holds the protected password in memory. It starts empty, and with it empty the dialog treats the
// password as unset and disables Edit1.
class HeldPassword : public PasswordSlot {
public:
    QString stored() const override { return m_stored; }
    void store(const QString &stored) override { m_stored = stored; }
    void set(const char *plain) { m_stored = kCodec.Protect(QString::fromUtf8(plain)).value(); }

private:
    QString m_stored;
};

// The set-password dialog shown and active, as the user meets it.
class TInputpassTest : public ::testing::Test {
protected:
    void open(PasswordKind kind, bool hintsOn = true)
    {
        // m_dialog is declared after m_window and m_held, so it is destroyed before the parent and
        // the slot it refers to.
        m_dialog = std::make_unique<TInputpass>(m_ui, kind, m_held, kCodec, hintsOn, &m_window);
        m_dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_dialog.get()));
    }
    QLineEdit *edit(const char *name) const { return child<QLineEdit>(*m_dialog, name); }
    // The application's focus widget, used to see where Enter, Up and Down move input.
    QWidget *focused() const { return QApplication::focusWidget(); }

    ScriptedUserInteraction m_ui;
    HeldPassword m_held;
    QWidget m_window;
    std::unique_ptr<TInputpass> m_dialog;
};

TEST_F(TInputpassTest, AFirstPasswordIsTypedTwiceWithTheKeys)
{
    open(PasswordKind::Stamp);
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("印鑑別パスワード設定 ( Orvane )"));
    EXPECT_FALSE(edit("Edit1")->isEnabled());
    // With no password stored, input starts in the new field, and Edit1 stays disabled.
    EXPECT_EQ(focused(), edit("Edit2"));
    for (const char *name : {"Edit1", "Edit2", "Edit3"})
        EXPECT_FALSE(edit(name)->testAttribute(Qt::WA_InputMethodEnabled)) << name;

    // A space and a half-width katakana are allowed: four characters give four asterisks.
    typeText(edit("Edit2"), QStringLiteral("ab ｱ"));
    EXPECT_EQ(edit("Edit2")->displayText(), QStringLiteral("****"));
    // Return in the new field only moves on to the confirming field.
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    EXPECT_EQ(focused(), edit("Edit3"));
    EXPECT_TRUE(m_dialog->isVisible()) << "Enter in the new field is not OK";
    typeText(edit("Edit3"), QStringLiteral("ab ｱ"));
    // Up goes back to Edit2 and Down goes forward to Edit3. Down in Edit3 with matching text
    // accepts the dialog, as the next check shows.
    QTest::keyClick(edit("Edit3"), Qt::Key_Up);
    EXPECT_EQ(focused(), edit("Edit2"));
    QTest::keyClick(edit("Edit2"), Qt::Key_Down);
    QTest::keyClick(edit("Edit3"), Qt::Key_Down);

    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(PasswordCodec::Matches(m_held.stored(), QStringLiteral("ab ｱ")));
    EXPECT_TRUE(m_ui.calls().empty());
    // Both typed copies are wiped after acceptance.
    for (const char *name : {"Edit2", "Edit3"})
        EXPECT_EQ(edit(name)->text(), QString()) << name;
}

TEST_F(TInputpassTest, TheNewFieldRefusesOtherCharactersTypedOrPasted)
{
    open(PasswordKind::StartUp);
    // Opening a StartUp dialog with nothing stored warns once. clear() drops that warning so the
    // later counts see only refusals.
    ASSERT_EQ(m_ui.texts(QStringLiteral("warning")).size(), 1);   // what a start-up password means
    m_ui.clear();
    QLineEdit *newEdit = edit("Edit2");
    // The full-width "あ" is dropped as it is typed, while "a" and "b" stay.
    typeText(newEdit, QStringLiteral("aあb"));
    EXPECT_EQ(newEdit->text(), QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("x¡y"));
    // The paste of "x¡y" is refused as a whole: not even the "x" or "y" gets in. The half-width
    // "ｶﾅ" is pasted in full.
    QTest::keySequence(newEdit, QKeySequence::Paste);
    EXPECT_EQ(newEdit->text(), QStringLiteral("ab"));
    QApplication::clipboard()->setText(QStringLiteral("ｶﾅ"));
    QTest::keySequence(newEdit, QKeySequence::Paste);
    EXPECT_EQ(newEdit->text(), QStringLiteral("abｶﾅ"));
    const QString refused = QStringLiteral("その文字はﾊﾟｽﾜｰﾄﾞに使用できません。");
    // Two refusals, one typed and one pasted, each give the same message and a beep.
    EXPECT_EQ(m_ui.texts(), (QStringList{refused, refused}));
    EXPECT_EQ(m_ui.beeps(), 2);
}

TEST_F(TInputpassTest, TheOldPasswordIsCheckedBeforeTheNewFieldIsEntered)
{
    m_held.set("old");
    open(PasswordKind::StartUp);
    EXPECT_TRUE(m_ui.calls().empty()) << "a start-up password is set: no warning";
    EXPECT_TRUE(edit("Edit1")->isEnabled());
    EXPECT_EQ(focused(), edit("Edit1"));

    // Return on an empty old field keeps focus there and asks for the old password.
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    EXPECT_EQ(focused(), edit("Edit1"));
    // "olD" differs from "old" only in case and is still refused, here with Down.
    typeText(edit("Edit1"), QStringLiteral("olD"));
    QTest::keyClick(edit("Edit1"), Qt::Key_Down);
    EXPECT_EQ(focused(), edit("Edit1"));
    EXPECT_EQ(m_ui.texts(), (QStringList{QStringLiteral("以前のﾊﾟｽﾜｰﾄﾞを入力して下さい。"),
                                         QStringLiteral("以前のﾊﾟｽﾜｰﾄﾞが違います。")}));

    edit("Edit1")->clear();
    typeText(edit("Edit1"), QStringLiteral("old"));
    // The correct old password moves focus to the new field and adds no message.
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    EXPECT_EQ(focused(), edit("Edit2"));
    EXPECT_EQ(m_ui.texts().size(), 2);
}

TEST_F(TInputpassTest, CancelChangesNothing)
{
    m_held.set("old");
    const QString before = m_held.stored();
    open(PasswordKind::Stamp);
    typeText(edit("Edit1"), QStringLiteral("old"));
    QTest::keyClick(edit("Edit1"), Qt::Key_Return);
    typeText(edit("Edit2"), QStringLiteral("new"));
    QTest::keyClick(edit("Edit2"), Qt::Key_Return);
    typeText(edit("Edit3"), QStringLiteral("new"));
    QTest::mouseClick(child<QPushButton>(*m_dialog, "Button2"), Qt::LeftButton);
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    // Cancel after all three fields were filled leaves the stored form unchanged and clears every
    // field.
    EXPECT_EQ(m_held.stored(), before);
    for (const char *name : {"Edit1", "Edit2", "Edit3"})
        EXPECT_EQ(edit(name)->text(), QString()) << name;
}

} // namespace
} // namespace orvane::test
