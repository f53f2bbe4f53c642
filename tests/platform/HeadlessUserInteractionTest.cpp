/*
 * Checks that the headless UserInteraction records each shown text as a single line and gives the
 * declining answer to every question.
 */
#include "platform/HeadlessUserInteraction.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(HeadlessUserInteraction, KeepsEveryTextOnOneLineAndDeclinesEveryQuestion)
{
    HeadlessUserInteraction ui;
    ui.beep();
    // A run of line breaks becomes one space, so the double CR LF before the last sentence leaves
    // only one space.
    ui.information(QStringLiteral("前回登録されたﾌｧｲﾙが見つかりません。\r\nﾌｧｲﾙ名　a.ini\r\n\r\nデフォルト設定で起動します。"));
    EXPECT_FALSE(ui.askYesNo(QStringLiteral("保存しますか？")));
    // A Yes/No/Cancel box answers No and an Ok box answers Ok; the text of each is still recorded.
    EXPECT_EQ(ui.plainBox(QStringLiteral("t"), QStringLiteral("q"), MessageButtons::YesNoCancel), MessageAnswer::No);
    EXPECT_EQ(ui.plainBox(QStringLiteral("t"), QStringLiteral("i"), MessageButtons::Ok), MessageAnswer::Ok);
    ui.applicationError(QStringLiteral("'$6G' は整数ではありません"));
    // The file and colour dialogs return nothing and add no message, and beep adds none either.
    EXPECT_EQ(ui.chooseOpenFile(FileDialogOptions{}), QString());
    EXPECT_EQ(ui.chooseColour(Qt::red), std::nullopt);
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("前回登録されたﾌｧｲﾙが見つかりません。 ﾌｧｲﾙ名　a.ini デフォルト設定で起動します。"),
                           QStringLiteral("保存しますか？"), QStringLiteral("q"), QStringLiteral("i"),
                           QStringLiteral("'$6G' は整数ではありません")}));
}

} // namespace
} // namespace orvane
