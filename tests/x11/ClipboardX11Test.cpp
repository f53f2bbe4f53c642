// The clipboard as another program sees it: a transfer, then xclip reads what was offered.
#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"
#include "support/AnsweringTransferHost.h"
#include "support/ScriptedUserInteraction.h"

#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Runs xclip while this process keeps serving the selection it owns.
QByteArray readClipboard(const QString &target)
{
    // Waits in a nested event loop instead of blocking, because this process owns the selection
    // and must answer xclip's requests from its event loop; a blocking wait would leave xclip
    // waiting for data.
    QProcess xclip;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // The loop ends when xclip finishes, when it fails to start, or after 20 seconds at most.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
    loop.exec();
    EXPECT_EQ(xclip.exitStatus(), QProcess::NormalExit);
    return xclip.readAllStandardOutput();
}

class X11Clipboard : public ::testing::Test {
protected:
    // Members are built in declaration order, so doc, clock and random exist before pipeline and
    // transfer are given them.
    X11Clipboard() : clock(QDateTime(QDate(2024, 1, 1), QTime(9, 30))), pipeline(doc, clock, random),
                     transfer(doc, pipeline, ui, clipboard, clock, host) {}

    void transferAt(ClipMode mode, int size)
    {
        doc.General.clipMode = mode;
        doc.activeKind = StampKind::RectStamp;
        // The rect stamp is rendered first so the transfer has a picture to offer.
        ASSERT_TRUE(pipeline.RenderActiveStamp());
        // The output size goes in through the document's size box text; the PNG width then equals
        // this size.
        doc.OutputSizeBox.text = QString::number(size);
        ASSERT_TRUE(transfer.TransferToClipboard(false, {.hintsOn = false}));
    }

    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock;
    UniformRandom random;
    RenderPipeline pipeline;
    test::ScriptedUserInteraction ui;
    QtClipboard clipboard;
    test::AnsweringTransferHost host;
    ClipboardTransfer transfer;
};

TEST_F(X11Clipboard, BitmapModeOffersPictureFormats)
{
    transferAt(ClipMode::BMP, 600);
    // TARGETS asks the selection owner for the list of types it offers.
    const QByteArray targets = readClipboard(QStringLiteral("TARGETS"));
    EXPECT_TRUE(targets.contains("image/png")) << targets.constData();
    EXPECT_TRUE(targets.contains("image/bmp")) << targets.constData();
    QImage png;
    ASSERT_TRUE(png.loadFromData(readClipboard(QStringLiteral("image/png")), "PNG"));
    // The width follows the requested 600, and the height 237 keeps the stamp's shape; 800 gives
    // 316, the same ratio.
    EXPECT_EQ(png.size(), QSize(600, 237));
}

TEST_F(X11Clipboard, MetafileModeOffersEmfSvgAndPng)
{
    transferAt(ClipMode::WMF, 800);
    const QByteArray targets = readClipboard(QStringLiteral("TARGETS"));
    for (const char *type : {"image/x-emf", "image/emf", "image/svg+xml", "image/png"})
        EXPECT_TRUE(targets.contains(type)) << type << " in " << targets.constData();
    const QByteArray emf = readClipboard(QStringLiteral("image/x-emf"));
    // The EMF data must be longer than 88 bytes and carry the EMF header signature at byte 40.
    ASSERT_GT(emf.size(), 88);
    EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(readClipboard(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), QSize(800, 316));
    // The SVG offer is checked only for an svg element.
    EXPECT_TRUE(readClipboard(QStringLiteral("image/svg+xml")).contains("<svg"));
}

} // namespace
} // namespace orvane
