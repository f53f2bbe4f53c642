#include "protection/PasswordCodec.h"
#include "protection/ui/TInPass.h"
#include "support/ScriptedUserInteraction.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

TEST(TInPass, SettingsFileModeAcceptsOnlyTheStoredPassword)
{
    ScriptedUserInteraction ui;
    const QString stored = PasswordCodec(1).Protect(QStringLiteral("secret"));
    TInPass prompt(ui, stored, QStringLiteral("/Seals/Yamada.ini"));
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Orvane 設定ﾌｧｲﾙ読込"));
    EXPECT_EQ(prompt.Label1->text(), QStringLiteral("設定ファイルを読み込みます。"));
    EXPECT_EQ(prompt.Label2->text(), QStringLiteral("パスワードを入力してください。"));
    EXPECT_EQ(prompt.Label3->text(), QStringLiteral("/seals/yamada.ini"));
    EXPECT_EQ(prompt.Edit1->echoMode(), QLineEdit::Password);

    QTest::keyClicks(prompt.Edit1, QStringLiteral("wrong"));
    QTest::mouseClick(prompt.Button1, Qt::LeftButton);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。")});
    EXPECT_TRUE(ui.calls()[0].afterBeep);
    EXPECT_EQ(prompt.Edit1->text(), QString());
    EXPECT_EQ(prompt.result(), QDialog::Rejected);

    QTest::keyClicks(prompt.Edit1, QStringLiteral("secret"));
    QTest::mouseClick(prompt.Button1, Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST(TInPass, CancelCloses)
{
    ScriptedUserInteraction ui;
    TInPass prompt(ui, PasswordCodec(1).Protect(QStringLiteral("secret")), QStringLiteral("a.ini"));
    prompt.setResult(QDialog::Accepted);
    QTest::mouseClick(prompt.Button2, Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.calls().empty());
}

} // namespace
} // namespace orvane::test
