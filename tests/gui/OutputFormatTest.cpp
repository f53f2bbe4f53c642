/*
 * Checks switching the clip output between metafile and bitmap through the menu items, the
 * Button29 toggle and a double click on Panel3. expectFormat checks every place the mode shows:
 * the document, both check marks, the Panel3 text, the cursors of three buttons, the stored
 * preference and the dirty flag. The tests then compare the notices that m_ui recorded.
 */
#include "gui/EditingFixture.h"

#include <QAction>
#include <QPushButton>

namespace orvane::test {
namespace {

const QString kToMetafile = QStringLiteral("転送ﾓｰﾄﾞをﾒﾀﾌｧｲﾙ形式にしました。");
const QString kToBitmap = QStringLiteral("転送ﾓｰﾄﾞをﾋﾞｯﾄﾏｯﾌﾟ形式にしました。");
const QString kBackgroundNotice =
    QStringLiteral("ﾒﾀﾌｧｲﾙ形式の場合、背景が透明になり\r\n設定した背景色は無効になります。");

class OutputFormat : public EditingTest {
protected:
    void expectFormat(ClipMode mode)
    {
        const bool wmf = mode == ClipMode::WMF;
        EXPECT_EQ(doc().General.clipMode, mode);
        EXPECT_EQ(action("wmfmode")->isChecked(), wmf);
        EXPECT_EQ(action("bmpmode")->isChecked(), !wmf);
        EXPECT_EQ(child<QLabel>("Panel3")->text(), wmf ? QStringLiteral("ﾒﾀﾌｧｲﾙﾓｰﾄﾞ") : QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞ"));
        for (const char *button : {"Button4", "Button11", "Button23"})
            EXPECT_EQ(child<QWidget>(button)->cursor().shape(), wmf ? Qt::ForbiddenCursor : Qt::ArrowCursor);
        // The mode is also written to the preference store, as WMF or BMP.
        EXPECT_EQ(m_preferences->stored(Preference::ClipMode), wmf ? QStringLiteral("WMF") : QStringLiteral("BMP"));
        EXPECT_TRUE(doc().DirtyFlag);
    }
};

TEST_F(OutputFormat, MenuItemsShowOneNoticeForMetafileAndNoneForBitmap)
{
    start();
    action("wmfmode")->trigger();
    expectFormat(ClipMode::WMF);
    EXPECT_EQ(m_ui.texts(QStringLiteral("information")), QStringList{kBackgroundNotice});
    m_ui.clear();
    action("bmpmode")->trigger();
    expectFormat(ClipMode::BMP);
    EXPECT_TRUE(m_ui.texts().isEmpty());
}

TEST_F(OutputFormat, ToggleButtonTellsTheNewModeAndGivesTheFocusToTransfer)
{
    start();
    const QImage bitmapPreview = preview();
    click("Button29");
    expectFormat(ClipMode::WMF);
    // The toggle shows the new-mode notice first and then the background notice.
    EXPECT_EQ(m_ui.texts(QStringLiteral("information")), (QStringList{kToMetafile, kBackgroundNotice}));
    EXPECT_TRUE(child<QWidget>("Button1")->hasFocus());
    m_ui.clear();
    click("Button29");
    expectFormat(ClipMode::BMP);
    EXPECT_EQ(m_ui.texts(QStringLiteral("information")), QStringList{kToBitmap});
    // Toggling back gives a preview equal pixel for pixel to the one drawn before.
    EXPECT_EQ(preview(), bitmapPreview);
}

TEST_F(OutputFormat, DoubleClickOnPanel3Toggles)
{
    start();
    QTest::mouseDClick(child<QWidget>("Panel3"), Qt::LeftButton);
    expectFormat(ClipMode::WMF);
}

TEST_F(OutputFormat, HintsOffShowNothingAndOnlyBeep)
{
    // With PointDisp turned off before start, the notices are suppressed and exactly one beep is
    // recorded.
    m_preferences->setOn(Preference::PointDisp, false);
    start();
    click("Button29");
    expectFormat(ClipMode::WMF);
    EXPECT_TRUE(m_ui.texts().isEmpty());
    EXPECT_EQ(m_ui.beeps(), 1);
}

} // namespace
} // namespace orvane::test
