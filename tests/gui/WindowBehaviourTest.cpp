#include "gui/EditingFixture.h"
#include "support/Modal.h"

#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace orvane::test {
namespace {

class WindowBehaviour : public EditingTest {
protected:
    // Starts with a store file and lets the start-up timer run.
    void startAndAppear(const QByteArray &store)
    {
        writeStoreFile(store);
        start();
        QTest::qWait(150);
    }
    // A settings file in the program folder, written by the program's own writer.
    QString saveSeal(const StampDocument &seal, const QString &fileName)
    {
        StampDocument written = seal;
        const MonthNames months;
        SettingsContext context{m_ui, m_passwordPrompt, m_clock, months};
        const QString path = m_programDir + fileName;
        EXPECT_TRUE(SaveSettingsFile(written, path, context));
        return path;
    }
};

// Start-minimised, with what can bring the window back: the offscreen platform has no tray.
TEST_F(WindowBehaviour, StartMinimisedHidesOnlyWhereTheWindowCanComeBack)
{
    const struct {
        const char *label;
        QByteArray store;
        bool hidden;
    } cases[] = {
        {"neither icon: a second start brings it back", "[General]\nIconStart=1\nTrayDisp=0\n", true},
        {"a taskbar icon", "[General]\nIconStart=1\nIconDisp=1\n", false},
        {"a tray icon without a tray keeps its taskbar entry", "[General]\nIconStart=1\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        startAndAppear(c.store);
        EXPECT_EQ(m_window->isHidden(), c.hidden);
        if (!c.hidden) {
            EXPECT_TRUE(m_window->isMinimized());
        }
        QSignalSpy renders(m_window.get(), &TOrvaneMain::previewRendered);
        m_window->bringToFront();
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_FALSE(m_window->isMinimized());
        // Becoming visible again is the show step: it draws the stamp once.
        EXPECT_EQ(renders.count(), 1);
        closeWindow();
    }
}

TEST_F(WindowBehaviour, TheUsersMinimiseWithoutAnyIconHidesTheWindow)
{
    startAndAppear("[General]\nTrayDisp=0\n");
    m_window->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(m_window->isHidden());
    m_window->bringToFront();
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(WindowBehaviour, TrayMenusTransferSwitchTheFormatRestoreAndExit)
{
    startAndAppear("[General]\nPointDisp=0\n");
    QAction *toggle = action("bmpwmf");
    EXPECT_EQ(toggle->text(), QStringLiteral("ﾒﾀﾌｧｲﾙﾓｰﾄﾞにする"));
    QSignalSpy renders(m_window.get(), &TOrvaneMain::previewRendered);
    toggle->trigger();
    EXPECT_EQ(renders.count(), 1);
    EXPECT_EQ(doc().General.clipMode, ClipMode::WMF);
    EXPECT_EQ(toggle->text(), QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞにする"));
    toggle->trigger();

    action("in3")->trigger();
    EXPECT_EQ(doc().activeKind, StampKind::RectStamp);
    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentIndex(), 2);
    ASSERT_NE(m_clipboard.data(), nullptr);
    EXPECT_EQ(qvariant_cast<QImage>(m_clipboard.data()->imageData()).size(), QSize(256, 101));

    m_window->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(m_window->isMinimized());
    action("resize2")->trigger();
    EXPECT_FALSE(m_window->isMinimized());

    EXPECT_EQ(action("dispver")->isEnabled(), action("About1")->isEnabled());
    m_ui.answerPlain(MessageAnswer::No);   // the format switches marked the document
    action("end2")->trigger();
    EXPECT_FALSE(m_window->isVisible());
}

// The tilt dialog from its menu item: one render per accepted change, and Cancel puts back
// every value the document held, even one outside the dialog's range.
TEST_F(WindowBehaviour, TiltDialogPreviewsLiveAndCancelRestoresExactly)
{
    // A file may hold an angle the dialog cannot show.
    StampDocument seal{m_clock.today()};
    seal.DateStamp.common.BmpAngle = 500;
    start({saveSeal(seal, QStringLiteral("tilted.ini"))});
    ASSERT_EQ(doc().DateStamp.common.BmpAngle, 500);
    QSignalSpy renders(m_window.get(), &TOrvaneMain::previewRendered);
    const QImage before = preview();
    onNextModal([](QWidget &dialog) {
        auto *spread = dialog.findChild<QLineEdit *>(QStringLiteral("Edit5"));
        auto *nameAngle = dialog.findChild<QLineEdit *>(QStringLiteral("Edit2"));
        spread->selectAll();
        QTest::keyClicks(spread, QStringLiteral("7"));
        nameAngle->selectAll();
        QTest::keyClicks(nameAngle, QStringLiteral("x"));   // refused: no change, no render
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    action("anglebmp")->trigger();
    // The spread 7 (with the date angle the field shows, 360), then the closing redraw.
    EXPECT_EQ(renders.count(), 2);
    EXPECT_EQ(doc().DateStamp.common.BmpAngle, 500);
    EXPECT_EQ(doc().General.RndAngle, 0);
    EXPECT_FALSE(doc().DirtyFlag);
    EXPECT_FALSE(statusPanel(0).contains(QStringLiteral("（変更）")));
    EXPECT_EQ(preview(), before);
}

TEST_F(WindowBehaviour, TiltDialogOkKeepsTheValuesAndMarksTheDocument)
{
    start();
    onNextModal([](QWidget &dialog) {
        auto *dateAngle = dialog.findChild<QLineEdit *>(QStringLiteral("Edit1"));
        dateAngle->selectAll();
        QTest::keyClicks(dateAngle, QStringLiteral("15"));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    action("anglebmp")->trigger();
    EXPECT_EQ(doc().DateStamp.common.BmpAngle, 15);
    EXPECT_TRUE(doc().DirtyFlag);
}

TEST_F(WindowBehaviour, EraDialogSetsTheDateStyleAndRedrawsTheDateStamp)
{
    start();
    QSignalSpy renders(m_window.get(), &TOrvaneMain::previewRendered);
    onNextModal([](QWidget &dialog) {
        QTest::mouseClick(dialog.findChild<QRadioButton *>(QStringLiteral("RadioButton2")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    action("nengo")->trigger();
    EXPECT_EQ(doc().General.Nengo.NengoSet, QStringLiteral("和暦"));
    // 4 April 2024 is in the sixth year of its era.
    EXPECT_EQ(doc().DateStamp.Line02.text(), QStringLiteral("H06.04.04"));
    EXPECT_EQ(child<QLineEdit>("Edit2")->text(), QStringLiteral("H06.04.04"));
    EXPECT_TRUE(doc().DirtyFlag);
    EXPECT_EQ(renders.count(), 1);

    onNextModal([](QWidget &dialog) { dialog.close(); });
    action("nengo")->trigger();
    EXPECT_EQ(doc().General.Nengo.NengoSet, QStringLiteral("和暦"));
    EXPECT_EQ(renders.count(), 1);
}

// The era upgrade runs for a last version before 1.8 and takes only what the start file lacks.
TEST_F(WindowBehaviour, EraUpgradeKeepsTheStartFilesOwnEra)
{
    StampDocument seal{m_clock.today()};
    seal.General.Nengo.NengoSet = QStringLiteral("和暦");
    saveSeal(seal, QStringLiteral("seal.ini"));

    start({QStringLiteral("seal")});   // a first run
    EXPECT_EQ(doc().General.Nengo.NengoSet, QStringLiteral("和暦"));
    EXPECT_EQ(doc().DateStamp.Line02.text(), QStringLiteral("H06.04.04"));
    closeWindow();

    writeStoreFile(QStringLiteral("[General]\nVersion=1.7\nNengoSet=英風\nNengoKeta=4\nNengoMoji=S\n").toUtf8());
    m_ui.clear();
    start();   // no start file: everything stored is taken
    EXPECT_EQ(doc().General.Nengo.NengoSet, QStringLiteral("英風"));
    EXPECT_EQ(doc().DateStamp.Line02.text(), QStringLiteral("04.Apr.2024"));
    EXPECT_FALSE(doc().DirtyFlag);
}

} // namespace
} // namespace orvane::test
