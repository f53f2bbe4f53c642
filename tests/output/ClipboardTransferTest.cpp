#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "output/OutputFormats.h"
#include "output/TransferProducts.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"
#include "support/RecordingClipboard.h"
#include "support/ScriptedUserInteraction.h"

#include <QImage>

#include <gtest/gtest.h>

namespace orvane {
namespace {

const QString kResizeHintStart = QStringLiteral("ｸﾘｯﾌﾟﾎﾞｰﾄﾞに転送した画像は、貼付後に");
const QString kBitmapHintStart = QStringLiteral("ﾋﾞｯﾄﾏｯﾌﾟﾓｰﾄﾞの場合、転送時の出力ｻｲｽﾞ");

class TransferTest : public ::testing::Test {
protected:
    TransferTest() : clock(QDateTime(QDate(2024, 1, 1), QTime(9, 30))), pipeline(doc, clock, random),
                     transfer(doc, pipeline, ui, clipboard)
    {
        transfer.minimise = [this] { ++minimised; };
    }

    void render(StampKind kind, ClipMode mode, int size)
    {
        doc.activeKind = kind;
        doc.General.clipMode = mode;
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        doc.OutputSizeBox.text = QString::number(size);
    }

    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock;
    UniformRandom random;
    RenderPipeline pipeline;
    test::ScriptedUserInteraction ui;
    test::RecordingClipboard clipboard;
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
    EXPECT_EQ(image, transfer.OutputImage());
    // The frame's red ink reaches the output.
    EXPECT_EQ(image.pixelColor(300, 4), QColor(Qt::red));
    ASSERT_EQ(ui.calls().size(), 1u);
    EXPECT_TRUE(ui.calls()[0].afterBeep);
    EXPECT_TRUE(ui.calls()[0].text.startsWith(kResizeHintStart));
}

TEST_F(TransferTest, HintsDependOnSizeAndMode)
{
    struct Case { ClipMode mode; int size; QString hint; };
    const Case cases[] = {
        {ClipMode::BMP, 199, kBitmapHintStart},
        {ClipMode::BMP, 200, kResizeHintStart},
        {ClipMode::WMF, 200, kResizeHintStart},
        {ClipMode::WMF, 199, QString()},
    };
    for (const Case &c : cases) {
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
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(TransferTest, RectStampKeepsItsAspect)
{
    render(StampKind::RectStamp, ClipMode::BMP, 600);
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_EQ(transfer.OutputImage().size(), QSize(600, 237));
}

TEST_F(TransferTest, MetafileModeOffersEmfSvgAndTransparentPng)
{
    render(StampKind::DateStamp, ClipMode::WMF, 500);
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    const QMimeData *data = clipboard.data();
    ASSERT_NE(data, nullptr);
    for (const QString &type : outputFormatNamed(u"emf")->mimeTypes) {
        const QByteArray emf = data->data(type);
        ASSERT_GT(emf.size(), 88) << type.toStdString();
        EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
    }
    EXPECT_TRUE(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(data->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), QSize(500, 500));
    EXPECT_EQ(png.pixelColor(0, 0).alpha(), 0);
}

TEST_F(TransferTest, SizeCheckOnlyBuildsTheImageAndNothingElse)
{
    render(StampKind::DateStamp, ClipMode::BMP, 300);
    ASSERT_TRUE(transfer.TransferToClipboard(true, {.minimiseAfterTransfer = true}));
    EXPECT_EQ(transfer.OutputImage().size(), QSize(300, 300));
    EXPECT_EQ(clipboard.data(), nullptr);
    EXPECT_EQ(ui.beeps(), 0);
    EXPECT_EQ(minimised, 0);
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
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_EQ(transfer.OutputImage().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));

    doc.General.RndAngle = 1;   // a spread of 1 always draws 0, but still redraws
    ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    EXPECT_NE(transfer.OutputImage().convertToFormat(QImage::Format_RGB32),
              before.convertToFormat(QImage::Format_RGB32));
}

TEST_F(TransferTest, ClearingTheClipboardBeepsFirst)
{
    transfer.ClearClipboard();
    EXPECT_EQ(clipboard.clears(), 1);
    EXPECT_EQ(ui.beeps(), 1);
}

} // namespace
} // namespace orvane
