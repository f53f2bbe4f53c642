/*
 * Drives the log comment dialog through AskLogComment. onNextModal hands the test the dialog while
 * it runs modally, so each callback clicks and types before the call returns. A compulsory comment
 * keeps Button3 disabled, beeps on opening and refuses an empty Return with a warning and a second
 * beep. An optional comment maps each of three buttons to a choice, leaves the text empty and
 * makes no interaction calls. A character the log cannot hold is refused at OK with a warning
 * naming it.
 */
#include "output/ui/Tlogcomment.h"
#include "support/Child.h"
#include "support/Modal.h"
#include "support/ScriptedUserInteraction.h"
#include "support/Typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(Tlogcomment, ACompulsoryCommentKeepsTheDialogOpenUntilTyped)
{
    ScriptedUserInteraction ui;
    QWidget window;
    onNextModal([&ui](QWidget &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Orvane ログ出力"));
        EXPECT_EQ(child<QLabel>(dialog, "Label1")->text(), QStringLiteral("印影転送時のログに、コメントを入力できます。"));
        EXPECT_EQ(child<QLabel>(dialog, "Label2")->text(), QStringLiteral("* コメントを入力しないと印影転送できません。"));
        EXPECT_FALSE(child<QPushButton>(dialog, "Button3")->isEnabled());
        // One beep has already sounded when the dialog opens, before any input.
        EXPECT_EQ(ui.beeps(), 1);
        // Return with an empty comment keeps the dialog open; the warning and the second beep it
        // causes are checked after the dialog closes.
        QTest::keyClick(child<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        typeText(child<QLineEdit>(dialog, "Edit1"), QStringLiteral("見積書"));
        QTest::keyClick(child<QLineEdit>(dialog, "Edit1"), Qt::Key_Return);
    });
    const LogComment answer = AskLogComment(ui, true, &window);
    EXPECT_EQ(answer.choice, LogComment::Choice::Ok);
    EXPECT_EQ(answer.text, QStringLiteral("見積書"));
    EXPECT_EQ(ui.texts(QStringLiteral("warning")), QStringList{QStringLiteral("コメントを入力しないと次へ進めません。")});
    EXPECT_EQ(ui.beeps(), 2);
}

TEST(Tlogcomment, TheButtonsOfAnOptionalComment)
{
    struct Case {
        const char *button;
        LogComment::Choice choice;
    };
    // Each button and the choice it must return.
    for (const Case &c : {Case{"Button1", LogComment::Choice::Ok}, Case{"Button2", LogComment::Choice::Cancel},
                          Case{"Button3", LogComment::Choice::SkipLog}}) {
        ScriptedUserInteraction ui;
        QWidget window;
        onNextModal([&c](QWidget &dialog) {
            EXPECT_EQ(child<QLabel>(dialog, "Label2")->text(),
                      QStringLiteral("コメントが不要の場合は、そのまま OK を押して下さい。"));
            QTest::mouseClick(child<QPushButton>(dialog, c.button), Qt::LeftButton);
        });
        const LogComment answer = AskLogComment(ui, false, &window);
        EXPECT_EQ(answer.choice, c.choice) << c.button;
        EXPECT_EQ(answer.text, QString());
        // With an optional comment, no beep, warning or other interaction call is made.
        EXPECT_TRUE(ui.calls().empty());
    }
}

TEST(Tlogcomment, ACharacterTheLogCannotHoldIsRefusedAtOk)
{
    ScriptedUserInteraction ui;
    QWidget window;
    onNextModal([](QWidget &dialog) {
        auto *edit = child<QLineEdit>(dialog, "Edit1");
        edit->setText(QStringLiteral("ok 😀"));
        QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
        // OK with the emoji in the text keeps the dialog open; removing the emoji lets the second
        // OK close it.
        EXPECT_TRUE(dialog.isVisible());
        edit->setText(QStringLiteral("ok"));
        QTest::mouseClick(child<QPushButton>(dialog, "Button1"), Qt::LeftButton);
    });
    EXPECT_EQ(AskLogComment(ui, false, &window).text, QStringLiteral("ok"));
    ASSERT_EQ(ui.texts(QStringLiteral("warning")).size(), 1);
    // The warning names the refused character.
    EXPECT_TRUE(ui.texts(QStringLiteral("warning")).at(0).contains(QStringLiteral("😀")));
}

} // namespace
} // namespace orvane::test
