/*
 * Drives the password features of the main window through their modal dialogs: the file password
 * behind the transfer check, the start-up password, the name lock on the name fields, and the
 * comment asked before a logged transfer. Each dialog is answered by a callback registered with
 * onNextModal before the action that opens it, so the registering call has to come first;
 * setNewPassword, answerPrompt and cancelDialog are the three answers used. The fixture's restart
 * destroys the window and builds a new one through openMainWindow, where the start-up password is
 * asked, so a test can see a start that ends.
 */
#include "gui/MainWindowFixture.h"
#include "platform/Cp932.h"
#include "protection/PasswordCodec.h"
#include "shell/WindowProgram.h"
#include "support/Child.h"
#include "support/Modal.h"
#include "support/Typing.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace orvane::test {
namespace {

const PasswordCodec kCodec(1);
// The five fields the name lock makes read-only; some are QLineEdit and the rest QPlainTextEdit,
// which nameFieldsReadOnly tells apart.
const char *const kNameFields[] = {"Memo2", "Edit3", "Memo5", "Edit16", "Memo3"};

// The password dialogs as a user answers them, each from a zero timer in its own loop.
void setNewPassword(const QString &oldPassword, const QString &newPassword)
{
    // The old password is typed only when one is given, since a first password has none to
    // confirm; the new one goes into both Edit2 and Edit3.
    onNextModal([oldPassword, newPassword](QWidget &dialog) {
        if (!oldPassword.isEmpty())
            typeText(child<QLineEdit>(dialog, "Edit1"), oldPassword);
        for (const char *field : {"Edit2", "Edit3"})
            typeText(child<QLineEdit>(dialog, field), newPassword);
        QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    });
}

// Types password into a prompt and presses OK, or presses Cancel when it is empty.
void answerPrompt(const QString &password)
{
    // An empty password stands for Cancel, so a prompt is never answered with an empty password.
    onNextModal([password](QWidget &dialog) {
        if (password.isEmpty()) {
            QTest::mouseClick(child<QPushButton>(dialog, "Button2"), Qt::LeftButton);
            return;
        }
        typeText(child<QLineEdit>(dialog, "Edit1"), password);
        QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    });
}

void cancelDialog()
{
    onNextModal([](QWidget &dialog) { QTest::mouseClick(child<QPushButton>(dialog, "Button2"), Qt::LeftButton); });
}

class Protection : public MainWindowTest {
protected:
    // Ends the running window as a restart would, and starts the next through the start-up
    // password; false when the start ended there.
    bool restart()
    {
        // The old window is destroyed before the next is made, as a real restart would.
        m_window.reset();
        // A null window means the start ended, e.g. after a cancelled or unreadable start-up
        // password.
        m_window = openMainWindow(services(), {});
        if (!m_window)
            return false;
        m_window->show();
        QCoreApplication::processEvents();
        return true;
    }
    bool nameFieldsReadOnly(bool readOnly) const
    {
        // Every field is checked rather than stopping at the first mismatch, adding one failure
        // per wrong field so all are reported; true only when all five match.
        bool all = true;
        for (const char *name : kNameFields) {
            const QWidget *field = child<QWidget>(name);
            // A field that is not a QLineEdit is taken to be a QPlainTextEdit.
            const bool fieldReadOnly = qobject_cast<const QLineEdit *>(field)
                                           ? qobject_cast<const QLineEdit *>(field)->isReadOnly()
                                           : qobject_cast<const QPlainTextEdit *>(field)->isReadOnly();
            if (fieldReadOnly != readOnly) {
                ADD_FAILURE() << name << (readOnly ? " is editable" : " is read-only");
                all = false;
            }
        }
        return all;
    }
};

TEST_F(Protection, TheTransferCheckNeedsTheFilePasswordAndItsMarkShowsTheRealState)
{
    start();
    QAction *check = action("clippasschk");
    // With no file password the check cannot go on: its mark stays off, the document is not
    // dirtied, and an information message tells why.
    check->trigger();
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(m_window->document().General.ClipPassChk);
    EXPECT_FALSE(m_window->document().DirtyFlag);
    EXPECT_TRUE(m_ui.texts(QStringLiteral("information")).value(0).startsWith(QStringLiteral("パスワードが設定されていません。")));

    setNewPassword({}, QStringLiteral("pw"));
    action("setpass")->trigger();
    EXPECT_TRUE(PasswordCodec::Matches(m_window->document().General.StampPass, QStringLiteral("pw")));
    // Setting the password marks the unsaved new file as changed, which status panel 0 shows.
    EXPECT_EQ(statusPanel(0), QStringLiteral("新規ﾌｧｲﾙ（未保存）（変更）"));

    check->trigger();
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(m_window->document().General.ClipPassChk);

    // Releasing the check asks for the password; cancelling that prompt leaves the check on.
    cancelDialog();
    check->trigger();
    EXPECT_TRUE(check->isChecked()) << "a cancelled release leaves the check on";
    answerPrompt(QStringLiteral("pw"));
    check->trigger();
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(m_window->document().General.ClipPassChk);
}

TEST_F(Protection, TheStartUpPasswordIsAskedAtTheNextStartAndCancelEndsIt)
{
    m_preferences->write(Preference::ActiveFile, QStringLiteral("/kept/a.ini"));
    start();
    setNewPassword({}, QStringLiteral("go"));
    action("stpass")->trigger();
    const QString stored = m_preferences->stored(Preference::StartPass);
    EXPECT_TRUE(PasswordCodec::Matches(stored, QStringLiteral("go")));
    // The store holds a digest that matches the password, never the password itself.
    EXPECT_FALSE(stored.contains(QStringLiteral("go")));
    EXPECT_TRUE(m_ui.texts(QStringLiteral("information")).contains(
        QStringLiteral("Orvane 起動時のﾊﾟｽﾜｰﾄﾞを設定しました。\r\n次回より起動時にﾊﾟｽﾜｰﾄﾞ確認が必要になります。")));
    // The window is kept from deleting itself on close, so the fixture's pointer stays its only
    // owner when restart() resets it.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window->hide();

    m_ui.clear();
    // Cancel at the start-up prompt ends the start: restart() returns false, the end message and
    // two beeps are counted, and the remembered active file is left as it was.
    answerPrompt({});
    EXPECT_FALSE(restart());
    EXPECT_EQ(m_ui.texts(), QStringList{QStringLiteral("ｷｬﾝｾﾙされましたので、Orvane を終了します。")});
    EXPECT_EQ(m_ui.beeps(), 2);
    EXPECT_EQ(m_preferences->stored(Preference::ActiveFile), QStringLiteral("/kept/a.ini"));

    // With no remembered file the next start opens none, and the right password lets it finish.
    m_preferences->write(Preference::ActiveFile, QString());
    answerPrompt(QStringLiteral("go"));
    EXPECT_TRUE(restart());
}

// A stored start-up password of an earlier version is the password in the clear: it is
// written back in digest form; one that cannot be read ends the start, as Cancel does.
TEST_F(Protection, AnOldStartUpPasswordIsStoredAsADigestAndADamagedOneEndsTheStart)
{
    // A stored value in the old form is checked against the password typed at the prompt and, once
    // matched, written back as a digest.
    m_preferences->write(Preference::StartPass, QStringLiteral("68696A"));
    answerPrompt(QStringLiteral("abc"));
    ASSERT_TRUE(restart());
    const QString stored = m_preferences->stored(Preference::StartPass);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$")));
    EXPECT_TRUE(PasswordCodec::Matches(stored, QStringLiteral("abc")));

    m_ui.clear();
    // A stored value that cannot be read ends the start with an integer-parse error naming the bad
    // part.
    m_preferences->write(Preference::StartPass, QStringLiteral("686G6A"));
    EXPECT_FALSE(restart());
    EXPECT_EQ(m_ui.texts(QStringLiteral("error")), QStringList{QStringLiteral("'$6G' は整数ではありません")});
}

TEST_F(Protection, TheNameLockKeepsTheNameFieldsAndComesBackAtTheNextStart)
{
    start();
    QAction *lock = action("OptLock");
    // With no password, turning the lock on asks for a new one; cancelling leaves the lock off and
    // the fields editable.
    cancelDialog();
    lock->trigger();
    EXPECT_FALSE(lock->isChecked()) << "no password, no lock";
    EXPECT_TRUE(nameFieldsReadOnly(false));

    setNewPassword({}, QStringLiteral("nl"));
    lock->trigger();
    EXPECT_TRUE(lock->isChecked());
    EXPECT_TRUE(nameFieldsReadOnly(true));
    // Turning the lock on stores mode 1 and a digest of the lock password at once.
    EXPECT_EQ(m_preferences->stored(Preference::NameLockMode), QStringLiteral("1"));
    EXPECT_TRUE(PasswordCodec::Matches(m_preferences->stored(Preference::NameLockPass), QStringLiteral("nl")));

    ASSERT_TRUE(restart());
    EXPECT_TRUE(action("OptLock")->isChecked());
    // After the restart the lock is back; switching tab, changing the lower band's form and
    // starting a new file (No to the save question) must all keep the fields read-only.
    child<QTabWidget>("PageControl1")->setCurrentIndex(1);
    action("hidukegedan")->trigger();   // the lower band's memo form
    m_ui.answerPlain(MessageAnswer::No);
    action("newfile")->trigger();
    EXPECT_TRUE(nameFieldsReadOnly(true));

    cancelDialog();
    action("OptLock")->trigger();
    EXPECT_TRUE(action("OptLock")->isChecked()) << "a cancelled release leaves the lock on";
    // Releasing the lock needs its password; once released, mode 0 is stored and the fields are
    // editable again.
    answerPrompt(QStringLiteral("nl"));
    action("OptLock")->trigger();
    EXPECT_FALSE(action("OptLock")->isChecked());
    EXPECT_TRUE(nameFieldsReadOnly(false));
    EXPECT_EQ(m_preferences->stored(Preference::NameLockMode), QStringLiteral("0"));
}

// The comment first, the password next, and the line once the transfer is sure.
TEST_F(Protection, ALoggedTransferAsksTheCommentThenThePassword)
{
    start();
    setNewPassword({}, QStringLiteral("pw"));
    action("setpass")->trigger();
    action("clippasschk")->trigger();
    action("Logout")->trigger();
    m_ui.answerSaveFile(m_programDir + QStringLiteral("a.ini"));
    action("saveas")->trigger();

    // The comment dialog is answered first; inside it, the password prompt's answer is registered
    // before OK is pressed, because pressing OK opens that prompt.
    onNextModal([](QWidget &comment) {
        typeText(test::child<QLineEdit>(comment, "Edit1"), QStringLiteral("見積書"));
        answerPrompt(QStringLiteral("pw"));
        QTest::mouseClick(test::child<QPushButton>(comment, "Button1"), Qt::LeftButton);
    });
    // Button1 starts the transfer; after both dialogs the clipboard holds data.
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    EXPECT_NE(m_clipboard.data(), nullptr);
    QFile log(m_programDir + QStringLiteral("a.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log line is compared in cp932 bytes: tab-separated stamp kind, output format and
    // comment, ending in CRLF.
    EXPECT_TRUE(log.readAll().endsWith(cp932::encode(QStringLiteral("\t日付印\tＢＭＰ\t見積書\r\n"))));
}

// A lock that was on without a password comes back off, and the item asks for a new one;
// an old stored password is written back as a digest and still releases the lock.
TEST_F(Protection, TheNameLockAtStartWithoutAPasswordOrWithAnOldOne)
{
    // A lock mode of 1 with no stored password starts with the lock off and the fields editable.
    m_preferences->write(Preference::NameLockMode, QStringLiteral("1"));
    start();
    EXPECT_FALSE(action("OptLock")->isChecked());
    EXPECT_TRUE(nameFieldsReadOnly(false));
    setNewPassword({}, QStringLiteral("nl"));
    action("OptLock")->trigger();
    EXPECT_TRUE(action("OptLock")->isChecked());

    // An old-form lock password stored under a running lock is written back as a digest at the
    // next start, and the typed password still releases the lock.
    m_preferences->write(Preference::NameLockPass, QStringLiteral("68696A"));
    ASSERT_TRUE(restart());
    EXPECT_TRUE(nameFieldsReadOnly(true));
    const QString stored = m_preferences->stored(Preference::NameLockPass);
    EXPECT_TRUE(stored.startsWith(QStringLiteral("$pbkdf2-sha256$")));
    answerPrompt(QStringLiteral("abc"));
    action("OptLock")->trigger();
    EXPECT_FALSE(action("OptLock")->isChecked());
}

TEST_F(Protection, ADamagedNameLockPasswordIsReportedAndTheLockKept)
{
    // An unreadable lock password is reported at start but, unlike the start-up password, does not
    // end the start; the lock stays on.
    m_preferences->write(Preference::NameLockPass, QStringLiteral("686G6A"));
    m_preferences->write(Preference::NameLockMode, QStringLiteral("1"));
    start();
    EXPECT_EQ(m_ui.texts(QStringLiteral("error")), QStringList{QStringLiteral("'$6G' は整数ではありません")});
    EXPECT_TRUE(action("OptLock")->isChecked());
    EXPECT_TRUE(nameFieldsReadOnly(true));
}

} // namespace
} // namespace orvane::test
