/*
 * Checks the state-menu options on the editing fixture. A parameterised suite clicks each option
 * item twice and checks the document value, the check mark and the dirty status. Where it is
 * known, it also checks whether the preview changes. Separate tests cover the lower-band option,
 * which swaps a single-line box for the multi-line Memo5, and the faded-ink item in metafile mode.
 */
#include "gui/EditingFixture.h"

#include <QAction>
#include <QPlainTextEdit>

#include <functional>
#include <optional>

namespace orvane::test {
namespace {

struct OptionCase {
    const char *item;
    // Reads the option's value from the document, so the test can check that it follows each
    // click.
    std::function<bool(const StampDocument &)> option;
    std::optional<bool> changesPreview;   // unset: the default date stamp may look the same
};

// The case's name in test listings: the item.
void PrintTo(const OptionCase &c, std::ostream *os)
{
    *os << c.item;
}

class OptionItem : public EditingTest, public ::testing::WithParamInterface<OptionCase> {};

// Each click flips the option and its check mark and marks the document; the drawn options
// redraw the active stamp.
TEST_P(OptionItem, FlipsMarksAndRedraws)
{
    const OptionCase &c = GetParam();
    startOn(StampKind::DateStamp);
    QAction *item = action(c.item);
    // The preview is captured before the click to compare with the redrawn one.
    const QImage before = preview();
    item->trigger();
    EXPECT_TRUE(c.option(doc()));
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(doc().DirtyFlag);
    // A new document marked as changed shows the unsaved-file text followed by the changed suffix.
    EXPECT_EQ(statusPanel(0), QStringLiteral("新規ﾌｧｲﾙ（未保存）（変更）"));
    // true expects the preview to differ and false, as for Logout, expects it to stay identical;
    // an unset value skips the comparison.
    if (c.changesPreview) {
        EXPECT_EQ(preview() != before, *c.changesPreview);
    }
    // The second click must restore both the option and its mark.
    item->trigger();
    EXPECT_FALSE(c.option(doc()));
    EXPECT_FALSE(item->isChecked());
}

INSTANTIATE_TEST_SUITE_P(
    StateMenu, OptionItem,
    ::testing::Values(OptionCase{"italicmode", [](auto &d) { return d.General.TateItalic; }, std::nullopt},
                      OptionCase{"hiduke2jusen", [](auto &d) { return d.General.Hiduke2jusen; }, true},
                      OptionCase{"Komojilft", [](auto &d) { return d.General.KomojiLeft; }, std::nullopt},
                      OptionCase{"Name2jusen", [](auto &d) { return d.General.Name2jusen; }, std::nullopt},
                      OptionCase{"Kaku2jusen", [](auto &d) { return d.General.Kaku2jusen; }, std::nullopt},
                      OptionCase{"Logout", [](auto &d) { return d.General.LogoutMode; }, false},
                      OptionCase{"dateoutimg", [](auto &d) { return d.General.DateoutMode; }, true},
                      OptionCase{"Jikanoutimg", [](auto &d) { return d.General.TimeoutMode; }, std::nullopt},
                      OptionCase{"Kasuremenu", [](auto &d) { return d.General.KasureSet; }, true}));

TEST_F(EditingTest, LowerBandOptionSwitchesBetweenLineAndMemo)
{
    startOn(StampKind::DateStamp);
    auto *memo = child<QPlainTextEdit>("Memo5");
    EXPECT_FALSE(memo->isVisible());
    action("hidukegedan")->trigger();
    EXPECT_TRUE(doc().General.GedanMode);
    EXPECT_TRUE(memo->isVisible());
    // Edit15 is hidden while the memo shows, so only one form of the lower text is visible at a
    // time.
    EXPECT_FALSE(child<QWidget>("Edit15")->isVisible());
    action("hidukegedan")->trigger();
    EXPECT_FALSE(memo->isVisible());
}

// In the multi-line form Memo5 lies over the lower text and the small text's label and box,
// so all its lines can be seen and clicked.
TEST_F(EditingTest, LowerBandMemoLiesOverTheSmallText)
{
    startOn(StampKind::DateStamp);
    action("hidukegedan")->trigger();
    auto *memo = child<QPlainTextEdit>("Memo5");
    QWidget *page = memo->parentWidget();
    for (const char *covered : {"Edit3", "Label15", "Edit16"}) {
        const QWidget *below = child<QWidget>(covered);
        // The centre of each covered control's overlap with the memo must hit the memo or one of
        // its children, which shows the memo is on top there.
        const QPoint inside = below->geometry().intersected(memo->geometry()).center();
        const QWidget *top = page->childAt(inside);
        EXPECT_TRUE(top == memo || memo->isAncestorOf(top)) << covered;
    }
}

TEST_F(EditingTest, FadedInkInMetafileModeTellsItIsForBitmapsAndStillTurnsOn)
{
    startOn(StampKind::NameStamp);
    // Metafile mode is set first, and its notices are cleared so that only the faded-ink message
    // is counted.
    action("wmfmode")->trigger();
    m_ui.clear();
    action("Kasuremenu")->trigger();
    EXPECT_EQ(m_ui.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("この機能はビットマップモードの\r\nときのみ有効です。")});
    EXPECT_TRUE(action("Kasuremenu")->isChecked());
    m_ui.clear();
    action("Kasuremenu")->trigger();
    // Turning the option off shows no message.
    EXPECT_TRUE(m_ui.texts().isEmpty());
    EXPECT_FALSE(action("Kasuremenu")->isChecked());
}

} // namespace
} // namespace orvane::test
