/*
 * Checks the ways a stamp reaches the fixture's clipboard: Enter in the size box Edit11, Button1,
 * and a double-click on the preview, each giving an image at the output size. It also covers the
 * aspect kept for the rect stamp, the extra EMF format in metafile mode, the two clear items,
 * which beep and empty the clipboard, minimising after a transfer when that option is on, and the
 * size box storing each change at once.
 */
#include "gui/EditingFixture.h"

#include <QAction>
#include <QMimeData>

namespace orvane::test {
namespace {

class Transfer : public EditingTest {
protected:
    // An empty QImage when the clipboard holds nothing, so size checks fail on the value instead
    // of dereferencing a null pointer.
    QImage transferred() const
    {
        const QMimeData *data = m_clipboard.data();
        return data ? qvariant_cast<QImage>(data->imageData()) : QImage();
    }
};

TEST_F(Transfer, Button1PutsTheStampOnTheClipboardAtTheTypedSize)
{
    startOn(StampKind::DateStamp);
    child<QLineEdit>("Edit11")->setFocus();
    retype("Edit11", QStringLiteral("600"));   // Enter transfers
    EXPECT_EQ(transferred().size(), QSize(600, 600));
    EXPECT_EQ(doc().DateStamp.common.OutPutSiz, 600);
    EXPECT_TRUE(doc().DirtyFlag);

    // Emptied first so the image checked next can only come from Button1.
    m_clipboard.clear();
    click("Button1");
    EXPECT_EQ(transferred().size(), QSize(600, 600));
}

TEST_F(Transfer, RectStampKeepsItsAspect)
{
    startOn(StampKind::RectStamp);
    retype("Edit11", QStringLiteral("600"));
    // The default rect stamp's picture is 256 by 101: 600 across gives 237 down.
    EXPECT_EQ(child<QLabel>("Image1")->size(), QSize(256, 101));
    // 600 × 101 / 256 is about 236.7, so the height here is 237.
    EXPECT_EQ(transferred().size(), QSize(600, 237));
}

TEST_F(Transfer, MetafileModeOffersTheMetafileAndItsPicture)
{
    startOn(StampKind::NameStamp);
    action("wmfmode")->trigger();
    retype("Edit11", QStringLiteral("300"));
    const QMimeData *data = m_clipboard.data();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("image/x-emf")));
    // In metafile mode the typed size goes to OutPutSiz2, not OutPutSiz.
    EXPECT_EQ(doc().NameStamp.common.OutPutSiz2, 300);
    EXPECT_EQ(doc().NameStamp.common.OutPutSiz, 256) << "the bitmap size stays";
}

TEST_F(Transfer, DoubleClickOnThePreviewTransfers)
{
    start();
    QTest::mouseDClick(child<QWidget>("Image1"), Qt::LeftButton);
    EXPECT_EQ(transferred().size(), QSize(256, 256));
}

TEST_F(Transfer, BothClearItemsBeepAndEmptyTheClipboard)
{
    start();
    click("Button1");
    // Each of the two items must empty the clipboard after Button1 has filled it.
    for (const char *item : {"clipclr", "clipclear"}) {
        action(item)->trigger();
        EXPECT_EQ(m_clipboard.data(), nullptr) << item;
    }
    // Exactly two clears, one per item; each item beeps at least once.
    EXPECT_EQ(m_clipboard.clears(), 2);
    EXPECT_GE(m_ui.beeps(), 2);
}

TEST_F(Transfer, MinimisesAfterwardsWhenThatOptionIsOn)
{
    // Set before start so the window sees the option from the beginning.
    m_preferences->setOn(Preference::IconAfterClip, true);
    start();
    click("Button1");
    EXPECT_TRUE(m_window->isMinimized());
}

TEST_F(Transfer, SizeBoxStoresEveryChangeForTheActiveKind)
{
    start();
    auto *box = child<QLineEdit>("Edit11");
    box->setFocus();
    // Cursor after "256"; one Backspace leaves "25", which is stored and marks the document
    // without Enter.
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(doc().DateStamp.common.OutPutSiz, 25);
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(statusPanel(0), QStringLiteral("新規ﾌｧｲﾙ（未保存）（変更）"));
}

} // namespace
} // namespace orvane::test
