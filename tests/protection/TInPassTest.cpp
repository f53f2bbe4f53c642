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
    const auto label = [&prompt](const char *name) {
        const auto *found = prompt.findChild<QLabel *>(QString::fromLatin1(name));
        return found ? found->text() : QStringLiteral("(no %1)").arg(QLatin1String(name));
    };
    EXPECT_EQ(label("Label1"), QStringLiteral("設定ファイルを読み込みます。"));
    EXPECT_EQ(label("Label2"), QStringLiteral("パスワードを入力してください。"));
    EXPECT_EQ(label("Label3"), QStringLiteral("/seals/yamada.ini"));
    EXPECT_EQ(prompt.passwordEdit()->echoMode(), QLineEdit::Password);

    QTest::keyClicks(prompt.passwordEdit(), QStringLiteral("wrong"));
    QTest::mouseClick(prompt.okButton(), Qt::LeftButton);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。")});
    EXPECT_TRUE(ui.calls()[0].afterBeep);
    EXPECT_EQ(prompt.passwordEdit()->text(), QString());
    EXPECT_EQ(prompt.result(), QDialog::Rejected);

    QTest::keyClicks(prompt.passwordEdit(), QStringLiteral("secret"));
    QTest::mouseClick(prompt.okButton(), Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
    EXPECT_EQ(ui.texts().size(), 1);
}

TEST(TInPass, CancelCloses)
{
    ScriptedUserInteraction ui;
    TInPass prompt(ui, PasswordCodec(1).Protect(QStringLiteral("secret")), QStringLiteral("a.ini"));
    prompt.setResult(QDialog::Accepted);
    QTest::mouseClick(prompt.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    EXPECT_TRUE(ui.calls().empty());
}

} // namespace
} // namespace orvane::test
