/*
 * Tests the Tcheckpass prompt in its three modes: Transfer, ReleaseTransferCheck and
 * ReleaseNameLock. Each mode has its own caption and first label. A thumbnail is passed in every
 * case, but only Transfer shows it. A wrong password is reported, beeped and cleared, and the
 * stored one accepts. A prompt shown again after Cancel starts empty.
 */
#include "protection/PasswordCodec.h"
#include "protection/ui/Tcheckpass.h"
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

TEST(Tcheckpass, EachModeAsksForItsPasswordAndOnlyTheTransferShowsTheStamp)
{
    struct Case {
        Tcheckpass::Mode mode;
        const char *caption, *label1;
    };
    const Case cases[] = {
        {Tcheckpass::Mode::Transfer, "押印パスワード入力", "印影イメージをクリップボードへ転送します。"},
        {Tcheckpass::Mode::ReleaseTransferCheck, "解除パスワード入力", "印影転送時のパスワード入力を解除します。"},
        {Tcheckpass::Mode::ReleaseNameLock, "解除パスワード入力", "名前変更ロックを解除します。"},
    };
    // A square of kImageSize filled red, so the label's pixmap is non-null whenever the prompt
    // uses it.
    QImage thumbnail(Tcheckpass::kImageSize, Tcheckpass::kImageSize, QImage::Format_RGB32);
    thumbnail.fill(Qt::red);
    for (const Case &c : cases) {
        ScriptedUserInteraction ui;
        QWidget window;
        Tcheckpass prompt(ui, c.mode, PasswordCodec(1).Protect(QStringLiteral("pw")).value(), &window, thumbnail);
        EXPECT_EQ(prompt.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(child<QLabel>(prompt, "Label1")->text(), QString::fromUtf8(c.label1));
        EXPECT_EQ(child<QLabel>(prompt, "Label2")->text(), QStringLiteral("パスワードを入力してください。"));
        const QLabel *image = child<QLabel>(prompt, "Image1");
        // The image label keeps 57x57 in every mode, even where no picture is shown.
        EXPECT_EQ(image->size(), QSize(57, 57));
        EXPECT_EQ(image->pixmap().isNull(), c.mode != Tcheckpass::Mode::Transfer);

        prompt.show();
        auto *edit = child<QLineEdit>(prompt, "Edit1");
        EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
        // "PW" differs from the stored "pw" only in case and must be refused.
        typeText(edit, QStringLiteral("PW"));
        EXPECT_EQ(edit->displayText(), QStringLiteral("**"));
        QTest::keyClick(edit, Qt::Key_Return);
        // Only messages of the information kind are read here; exactly one is recorded, after one
        // beep.
        EXPECT_EQ(ui.texts(QStringLiteral("information")), QStringList{QStringLiteral("ﾊﾟｽﾜｰﾄﾞが違います。")});
        EXPECT_EQ(ui.beeps(), 1);
        EXPECT_EQ(edit->text(), QString());
        EXPECT_TRUE(prompt.isVisible());
        typeText(edit, QStringLiteral("pw"));
        QTest::mouseClick(child<QPushButton>(prompt, "Button1"), Qt::LeftButton);
        EXPECT_EQ(prompt.result(), QDialog::Accepted);
    }
}

TEST(Tcheckpass, ShowingAgainStartsEmpty)
{
    ScriptedUserInteraction ui;
    // Built with a null parent and no thumbnail.
    Tcheckpass prompt(ui, Tcheckpass::Mode::ReleaseNameLock, PasswordCodec(1).Protect(QStringLiteral("pw")).value(),
                      nullptr);
    prompt.show();
    auto *edit = child<QLineEdit>(prompt, "Edit1");
    typeText(edit, QStringLiteral("p"));
    QTest::mouseClick(child<QPushButton>(prompt, "Button2"), Qt::LeftButton);
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
    // The same prompt object is shown again, and the earlier partial "p" must not reappear.
    prompt.show();
    EXPECT_EQ(edit->text(), QString());
}

} // namespace
} // namespace orvane::test
