/*
 * Tests ClipboardTransfer, which takes the stamp drawn by RenderPipeline, builds an output image
 * at the size in the document's output size box and puts it on a recording clipboard, with beeps,
 * hints, an optional minimise, and for a saved document with logging on a comment dialog, a
 * password check and a log line in a file beside the settings. TransferTest wires a dated
 * document, a fixed clock and the pipeline to scripted doubles for the user interaction, the
 * clipboard and the host. LoggedTransfer adds a temporary folder, logging and a stamp password.
 * Each render sets kind and mode, redraws, then sets the output size, which is read at transfer
 * time.
 */
#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "output/OutputFormats.h"
#include "output/TransferLog.h"
#include "output/TransferProducts.h"
#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/UniformRandom.h"
#include "protection/PasswordCodec.h"
#include "render/RenderPipeline.h"
#include "support/AnsweringTransferHost.h"
#include "support/RecordingClipboard.h"
#include "support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Only the opening text of each hint is compared, so the rest of the message can change without
// breaking these tests.
const QString kResizeHintStart = QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞに転送した画像は、貼付後に");
const QString kBitmapHintStart = QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞの場合、転送時の出力ｻｲｽﾞ");

class TransferTest : public ::testing::Test {
protected:
    // pipeline and transfer are built from members declared before them, which the language
    // constructs first; the clock is fixed at 09:30 on 2024-01-01, the time the logged lines start
    // from.
    TransferTest() : clock(QDateTime(QDate(2024, 1, 1), QTime(9, 30))), pipeline(doc, clock, random),
                     transfer(doc, pipeline, ui, clipboard, clock, host)
    {
        // The minimise step is swapped for a counter so a test can see whether the window would
        // minimise without having a window.
        transfer.minimise = [this] { ++minimised; };
    }

    void render(StampKind kind, ClipMode mode, int size)
    {
        doc.activeKind = kind;
        doc.General.clipMode = mode;
        // An assertion failing inside this void helper returns only from the helper, not from the
        // calling test.
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        doc.OutputSizeBox.text = QString::number(size);
    }

    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock;
    UniformRandom random;
    RenderPipeline pipeline;
    test::ScriptedUserInteraction ui;
    test::RecordingClipboard clipboard;
    test::AnsweringTransferHost host;
    ClipboardTransfer transfer;
    int minimised = 0;
};

TEST_F(TransferTest, BitmapModePutsThePreviewStretchedToTheOutputSize)
{
    render(StampKind::DateStamp, ClipMode::BMP, 600);
    ASSERT_TRUE(transfer.TransferToClipboard(false, {}));
    ASSERT_NE(clipboard.data(), nullptr);
    const QImage image = qvariant_cast<QImage>(clipboard.data()->imageData());
    EXPECT_EQ(image.size(), QSize(600, 600));
    // OutputImage is the very image that went onto the clipboard.
    EXPECT_EQ(image, transfer.OutputImage());
    // The frame's red ink reaches the output.
    EXPECT_EQ(image.pixelColor(300, 4), QColor(Qt::red));
    // Exactly one dialog, shown after the beep, and at size 600 it is the resize hint.
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_TRUE(ui.calls()[0].afterBeep);
    EXPECT_TRUE(ui.calls()[0].text.startsWith(kResizeHintStart));
}

TEST_F(TransferTest, HintsDependOnSizeAndMode)
{
    struct Case { ClipMode mode; int size; QString hint; };
    // The threshold is 200: bitmap mode below it shows the bitmap hint, 200 and above shows the
    // resize hint in either mode, and metafile mode below it shows nothing.
    const Case cases[] = {
        {ClipMode::BMP, 199, kBitmapHintStart},
        {ClipMode::BMP, 200, kResizeHintStart},
        {ClipMode::WMF, 200, kResizeHintStart},
        {ClipMode::WMF, 199, QString()},
    };
    for (const Case &c : cases) {
        // Cleared per case, so the beep count and shown texts belong to this case alone.
        ui.clear();
        render(StampKind::DateStamp, c.mode, c.size);
        ASSERT_TRUE(transfer.TransferToClipboard(false, {}));
        EXPECT_EQ(ui.beeps(), 1);
        const QStringList shown = ui.texts(QStringLiteral("information"));
        if (c.hint.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty());
        } else {
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith(c.hint)) << c.size;
        }
    }
    ui.clear();
    render(StampKind::DateStamp, ClipMode::BMP, 100);
    // With hints off, bitmap mode at 100, which would show the bitmap hint, shows nothing at all.
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(TransferTest, RectStampKeepsItsAspect)
{
    render(StampKind::RectStamp, ClipMode::BMP, 600);
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    // The width takes the output size and the height keeps the rect stamp area's proportions: 600
    // wide gives 237 high.
    EXPECT_EQ(transfer.OutputImage().size(), QSize(600, 237));
}

TEST_F(TransferTest, MetafileModeOffersEmfSvgTransparentPngAndBmpOnPaper)
{
    render(StampKind::DateStamp, ClipMode::WMF, 500);
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    const QMimeData *data = clipboard.data();
    ASSERT_NE(data, nullptr);
    for (const QString &type : outputFormatNamed(u"emf")->mimeTypes) {
        const QByteArray emf = data->data(type);
        // The EMF header record carries its " EMF" signature at byte offset 40, which each EMF
        // clipboard type must hold.
        ASSERT_GT(emf.size(), 88) << type.toStdString();
        EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
    }
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), QSize(500, 500));
    // The PNG has a clear corner, while the BMP lies on white paper with the frame's red ink at
    // the middle of its top edge.
    EXPECT_EQ(png.pixelColor(0, 0).alpha(), 0);
    QImage bmp;
    ASSERT_TRUE(bmp.loadFromData(data->data(QStringLiteral("image/bmp")), "BMP"));
    EXPECT_EQ(bmp.size(), QSize(500, 500));
    EXPECT_EQ(bmp.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bmp.pixelColor(250, 4), QColor(Qt::red));
}

TEST_F(TransferTest, SizeCheckOnlyBuildsTheImageAndNothingElse)
{
    render(StampKind::DateStamp, ClipMode::BMP, 300);
    // A size check builds OutputImage at the requested size but touches no clipboard, makes no
    // beep and does not minimise even when asked.
    ASSERT_TRUE(transfer.TransferToClipboard(true, {.minimiseAfterTransfer = true}));
    EXPECT_EQ(transfer.OutputImage().size(), QSize(300, 300));
    EXPECT_EQ(clipboard.data(), nullptr);
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_EQ(minimised, 0);
}

TEST_F(TransferTest, OutputSizeZeroAsksForOneOrMore)
{
    for (bool sizeCheckOnly : {false, true}) {
        render(StampKind::DateStamp, ClipMode::BMP, 0);
        // Size 0 is refused in both paths with an information box, and nothing reaches the
        // clipboard.
        const Status transferred = transfer.TransferToClipboard(sizeCheckOnly, {});
        ASSERT_FALSE(transferred.ok());
        EXPECT_EQ(transferred.error().message, QStringLiteral("出力ｻｲｽﾞは1以上にして下さい。"));
        EXPECT_EQ(transferred.error().box, ErrorBox::Information);
        EXPECT_EQ(clipboard.data(), nullptr);
    }
}

TEST_F(TransferTest, MinimisesAfterTransferWhenAsked)
{
    render(StampKind::NameStamp, ClipMode::BMP, 256);
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false, .minimiseAfterTransfer = true}));
    EXPECT_EQ(minimised, 1);
}

TEST_F(TransferTest, RandomTiltSpreadRedrawsBeforeTransfer)
{
    render(StampKind::DateStamp, ClipMode::BMP, 256);
    const QImage before = pipeline.previewImage().bitmap;
    doc.DateStamp.Line01.setText(QStringLiteral("総務課"));
    // With no tilt spread the transfer uses the preview as drawn, so text changed after rendering
    // does not appear.
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    // Both sides are converted to one format so only pixels are compared.
    EXPECT_EQ(transfer.OutputImage().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));

    doc.General.RndAngle = 1;   // a spread of 1 always draws 0, but still redraws
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    // The difference comes from the changed text, which the forced redraw picks up.
    EXPECT_NE(transfer.OutputImage().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

TEST_F(TransferTest, ClearingTheClipboardBeepsFirst)
{
    // Clearing counts one clear on the clipboard and one beep.
    transfer.ClearClipboard();
    EXPECT_EQ(clipboard.clears(), 1);
    EXPECT_EQ(ui.beeps(), 1);
}


// A document saved as a.ini with logging on, the transfer check on and the stamp password
// "pw"; the comment dialog answers OK with "abc".
class LoggedTransfer : public TransferTest {
protected:
    // Runs after TransferTest's constructor, so doc, host and pipeline already exist; dir, a
    // member of this class, is built before this body runs.
    LoggedTransfer()
    {
        // The log is named after the settings file, so a.ini puts it at a.log in the same folder.
        doc.CurrentFile = dir.filePath(QStringLiteral("a.ini"));
        doc.General.LogoutMode = true;
        doc.General.ClipPassChk = true;
        // StampPass holds the form produced by PasswordCodec, not the plain text "pw".
        doc.General.StampPass = PasswordCodec(1).Protect(QStringLiteral("pw")).value();
        host.comment = {LogComment::Choice::Ok, QStringLiteral("abc")};
        render(StampKind::DateStamp, ClipMode::BMP, 256);
    }
    QString logPath() const { return dir.filePath(QStringLiteral("a.log")); }
    QByteArray logBytes() const
    {
        QFile log(logPath());
        // A missing log reads as an empty array, so comparisons fail plainly instead of stopping
        // the test.
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// The line is written once the password was given, at that moment, and before the
// clipboard changes; a refused password leaves no line and no picture.
TEST_F(LoggedTransfer, TheLineIsWrittenOnlyWhenThePasswordLetsTheTransferGoOn)
{
    // Two passes, refused then given; each password answer moves the clock 5 seconds, so the only
    // line is stamped 09:30:10, the moment of the second answer.
    for (const bool given : {false, true}) {
        host.onPassword = [this, given] {
            clock.set(clock.now().addSecs(5));
            EXPECT_FALSE(QFile::exists(logPath())) << "the line comes after the password";
            return given;
        };
        host.asked.clear();
        // A refused password is not an error: the transfer reports success yet puts nothing on the
        // clipboard.
        ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
        // The comment dialog comes first and the password prompt second.
        EXPECT_EQ(host.asked, (QStringList{QStringLiteral("comment"), QStringLiteral("password")}));
        // The host receives a 57 by 57 thumbnail of the stamp.
        EXPECT_EQ(host.thumbnail.size(), QSize(57, 57));
        EXPECT_EQ(clipboard.data() != nullptr, given) << given;
        EXPECT_EQ(QFile::exists(logPath()), given) << given;
    }
    // After the header there is a single cp932 line, tab-separated and ended by CR LF; the refused
    // pass added nothing.
    EXPECT_EQ(logBytes(), transferLogHeader() + cp932::encode(QStringLiteral("2024-01-01(09:30:10)\t日付印\tＢＭＰ\tabc\r\n")));
}

// Without a file name the host is asked to save; declining leaves a beep, one information message
// and no transfer, while a save that sets the name lets the transfer and the log go on.
TEST_F(LoggedTransfer, WithoutAFileNameTheUserSavesFirstOrNothingHappens)
{
    doc.CurrentFile.clear();
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("saveAs")});
    ASSERT_EQ(ui.texts(QStringLiteral("information")).size(), 1);
    EXPECT_TRUE(ui.calls()[0].afterBeep);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("現在の設定を一度名前を付けて保存を行って")));
    EXPECT_EQ(clipboard.data(), nullptr);

    host.onSaveAs = [this] {
        doc.CurrentFile = dir.filePath(QStringLiteral("a.ini"));
        return true;
    };
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_NE(clipboard.data(), nullptr);
    EXPECT_TRUE(logBytes().endsWith(cp932::encode(QStringLiteral("\tabc\r\n"))));
}

// Cancel stops everything before the password is asked, and the compulsory flag reaches the host;
// SkipLog transfers the picture but writes no log.
TEST_F(LoggedTransfer, CancelledCommentStopsAllAndSkippedLogOnlyTheLine)
{
    host.comment = {LogComment::Choice::Cancel, QString()};
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false, .logCommentCompulsory = true}));
    EXPECT_TRUE(host.commentCompulsory);
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("comment")});
    EXPECT_EQ(clipboard.data(), nullptr);

    host.comment = {LogComment::Choice::SkipLog, QString()};
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_NE(clipboard.data(), nullptr);
    EXPECT_FALSE(QFile::exists(logPath()));
}

// The stamp number in the comment field is the one the transfer's redraw draws.
TEST_F(LoggedTransfer, StampNumberAndFadedInkPrefixTheComment)
{
    // With the password check off only the comment is asked; date output and faded ink put the
    // stamp number and the faded mark before the typed "abc".
    doc.General.ClipPassChk = false;
    doc.General.DateoutMode = true;
    doc.General.KasureSet = true;
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_TRUE(logBytes().endsWith(cp932::encode(QStringLiteral("\t45292.39583 かすれ付 abc\r\n")))) << logBytes().toStdString();
    EXPECT_EQ(host.asked, QStringList{QStringLiteral("comment")});
}

// A folder named a.log cannot be opened as the log, so the transfer fails with a warning box
// naming the log's path and leaves the clipboard empty.
TEST_F(LoggedTransfer, AnUnwritableLogRefusesTheTransferWithTheReason)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a.log")));
    const Status done = transfer.TransferToClipboard(false, {.hintsOn = false});
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error().box, ErrorBox::Warning);
    EXPECT_TRUE(done.error().message.contains(logPath())) << done.error().message.toStdString();
    EXPECT_EQ(clipboard.data(), nullptr);
}

// A size check asks nothing and logs nothing; then, with logging off and no password, a real
// transfer asks nothing and still fills the clipboard.
TEST_F(LoggedTransfer, SizeCheckAndAnUnsetPasswordAskNothing)
{
    ASSERT_TRUE(transfer.TransferToClipboard(true, {}));
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(logPath()));

    doc.General.LogoutMode = false;
    doc.General.StampPass.clear();
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_TRUE(host.asked.isEmpty());
    EXPECT_NE(clipboard.data(), nullptr);
}

} // namespace
} // namespace orvane
