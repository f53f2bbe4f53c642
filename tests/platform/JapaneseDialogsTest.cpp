// Qt's own dialogs and buttons, and the reasons of failures, as a Japanese user reads them.
#include "platform/FontResolver.h"
#include "platform/QtJapanese.h"
#include "platform/UserInteraction.h"
#include "platform/ui/QtUserInteraction.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace orvane {
namespace {

class JapaneseQtTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(installQtJapanese()); }
};

TEST_F(JapaneseQtTexts, QuestionButtonsReadYesNoCancelInJapanese)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvane"), QStringLiteral("保存しますか？"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const std::pair<QMessageBox::StandardButton, const char16_t *> buttons[] = {
        {QMessageBox::Yes, u"はい"}, {QMessageBox::No, u"いいえ"}, {QMessageBox::Cancel, u"キャンセル"}};
    for (const auto &[button, text] : buttons)
        EXPECT_TRUE(box.button(button)->text().startsWith(QString::fromUtf16(text)))
            << box.button(button)->text().toStdString();
}

// The font dialog opens on the family the item is drawn with, and OK without a change
// gives the item's own face back, Japanese and at its size.
TEST_F(JapaneseQtTexts, FontDialogStartsOnTheItemsFontAndSpeaksJapanese)
{
    QtUserInteraction ui;
    QString startedOn;
    QString title;
    test::onNextModal([&](QWidget &modal) {
        auto &dialog = dynamic_cast<QFontDialog &>(modal);
        startedOn = dialog.currentFont().family();
        title = dialog.windowTitle();
        dialog.accept();
    });
    FontChoice item;
    item.face = QStringLiteral("ＭＳ Ｐ明朝");
    item.bold = true;
    item.pointSize = 84;
    const std::optional<FontChoice> chosen = ui.chooseFont(item);
    EXPECT_EQ(startedOn, QStringLiteral("IPAPMincho"));
    EXPECT_TRUE(title.contains(QStringLiteral("フォント"))) << title.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->face, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_TRUE(chosen->supportsJapaneseOrChinese);
    EXPECT_TRUE(chosen->bold);
    EXPECT_EQ(chosen->pointSize, 84);
}

// The settings filter is given in Qt's own form: the dialog shows it once and lists the
// settings files by its pattern.
TEST_F(JapaneseQtTexts, FileDialogShowsTheFilterOnceWithItsPattern)
{
    QtUserInteraction ui;
    QStringList shown, patterns;
    test::onNextModal([&](QWidget &modal) {
        auto &dialog = dynamic_cast<QFileDialog &>(modal);
        if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo")))
            for (int i = 0; i < types->count(); ++i)
                shown << types->itemText(i);
        if (auto *model = dialog.findChild<QFileSystemModel *>())
            patterns = model->nameFilters();
        dialog.reject();
    });
    FileDialogOptions request;
    request.title = QStringLiteral("設定ﾌｧｲﾙを開く");
    request.filter = QStringLiteral("設定ﾌｧｲﾙ(*.ini)");
    EXPECT_TRUE(ui.chooseOpenFile(request).isEmpty());
    EXPECT_EQ(shown, QStringList{QStringLiteral("設定ﾌｧｲﾙ(*.ini)")});
    EXPECT_EQ(patterns, QStringList{QStringLiteral("*.ini")});
}

// A stand-in for Windows faces is stored under a Windows name, so that the file draws
// the same on Windows; any other family under its own name.
TEST(FontResolver, ChosenFamilyIsStoredUnderTheWindowsFaceItStandsFor)
{
    const struct { const char16_t *family, *current, *stored; } cases[] = {
        {u"IPAPMincho", u"ＭＳ Ｐ明朝", u"ＭＳ Ｐ明朝"},
        {u"IPAMincho", u"MS Mincho", u"MS Mincho"},
        {u"IPAPGothic", u"MS UI Gothic", u"MS UI Gothic"},
        {u"IPAPGothic", u"ＭＳ 明朝", u"ＭＳ Ｐゴシック"},
        {u"IPAGothic", u"Noto Sans CJK JP", u"ＭＳ ゴシック"},
        {u"Noto Sans CJK JP", u"ＭＳ 明朝", u"Noto Sans CJK JP"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FontResolver::faceForChosenFamily(QString::fromUtf16(c.family), QString::fromUtf16(c.current)),
                  QString::fromUtf16(c.stored));
}

TEST(UserInteraction, CommonSystemReasonsReadInJapanese)
{
    const struct { const char *reason; const char16_t *shown; } cases[] = {
        {"No such file or directory", u"ファイルまたはフォルダが見つかりません"},
        {"Permission denied", u"アクセス権がありません"},
        {"Read-only file system", u"読み取り専用のファイルシステムです"},
        {"No space left on device", u"ディスクの空き容量が足りません"},
        {"Is a directory", u"ファイルではなくフォルダです"},
        {"file to open is a directory", u"ファイルではなくフォルダです"},
        {"Input/output error", u"Input/output error"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(displayText(QStringLiteral("/tmp/a.ini に書き込めません。\r\n(%1)").arg(QLatin1String(c.reason))),
                  QStringLiteral("/tmp/a.ini に書き込めません。\n(%1)").arg(QString::fromUtf16(c.shown)));
}

} // namespace
} // namespace orvane
