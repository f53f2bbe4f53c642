/*
 * Checks that each kind of Error carries its exit code and that showFailure presents it once:
 * failed, information and warning exit with 1, wrong arguments with 2, unavailable with 3, and
 * only information and warning come after a beep.
 */
#include "platform/Result.h"
#include "support/ScriptedUserInteraction.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

// Each kind of failure: the command line's exit code, and how the window shows it.
TEST(Failure, ExitCodesAndBoxesByKind)
{
    const struct {
        Error error;
        int exitCode;
        const char *shownAs;
        bool afterBeep;
    } cases[] = {
        {Error::failed(QStringLiteral("NewFont作成エラー")), 1, "error", false},
        {Error::wrongArguments(QStringLiteral("--size must be a whole number")), 2, "error", false},
        {Error::information(QStringLiteral("指定されたﾌｧｲﾙは、Orvane 用ではありません。")), 1, "information", true},
        {Error::warning(QStringLiteral("設定ﾌｧｲﾙを保存できませんでした。")), 1, "warning", true},
        {Error::unavailable(QStringLiteral("ICU has no windows-31j converter")), 3, "error", false},
    };
    for (const auto &c : cases) {
        ScriptedUserInteraction ui;
        ui.showFailure(c.error);
        EXPECT_EQ(static_cast<int>(c.error.exitCode), c.exitCode) << c.error.message.toStdString();
        // Each failure is one call to the interaction, recording its kind, text and whether it
        // followed a beep.
        ASSERT_EQ(ui.calls().size(), 1u);
        EXPECT_EQ(ui.calls()[0].kind, QLatin1String(c.shownAs));
        EXPECT_EQ(ui.calls()[0].text, c.error.message);
        EXPECT_EQ(ui.calls()[0].afterBeep, c.afterBeep);
        EXPECT_EQ(ui.beeps(), c.afterBeep ? 1 : 0);
    }
}

} // namespace
} // namespace orvane::test
