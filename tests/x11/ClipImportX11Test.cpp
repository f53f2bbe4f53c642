// The clip stamp taken from another program's clipboard: xclip owns a picture, the import reads it.
#include "document/StampDocument.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/ClipSideFile.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"
#include "shell/ClipStampCommands.h"
#include "support/ScriptedUserInteraction.h"

#include <QBuffer>
#include <QFile>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane {
namespace {

// xclip takes the clipboard with the file's bytes under type, and serves it from its own
// process until another owner comes.
void offerWithXclip(const QString &type, const QString &file)
{
    // The started xclip finishes once its offer is made and leaves its own process to serve it, so
    // waiting for it to finish is enough before checking ownership.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), type, QStringLiteral("-i"), file});
    ASSERT_TRUE(xclip.waitForFinished(10000));
    // The clipboard changes owner through the X server; wait until this process sees it.
    EXPECT_TRUE(QTest::qWaitFor([&type] { return QGuiApplication::clipboard()->mimeData()->hasFormat(type); }, 10000))
        << type.toStdString();
}

QString fixture(const char *name)
{
    // ORVANE_FIXTURES_DIR is joined to the literal by the preprocessor, so the build must define
    // it as a quoted path.
    return QStringLiteral(ORVANE_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name);
}

TEST(X11ClipImport, PngThenEmfThenWmfFromAnotherProgram)
{
    QTemporaryDir dir;
    StampDocument doc{QDate(2024, 1, 1)};
    doc.activeKind = StampKind::ClipStamp;
    doc.CurrentFile = dir.filePath(QStringLiteral("seal.ini"));
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderPipeline pipeline(doc, clock, random);
    test::ScriptedUserInteraction ui;
    QtClipboard clipboard;
    ClipStampCommands commands(doc, pipeline, ui, clipboard, [] { return false; });

    const QString png = dir.filePath(QStringLiteral("wide.png"));
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(png, "PNG"));
    offerWithXclip(QStringLiteral("image/png"), png);
    // The import asks one yes/no question, which the scripted yes answers; any other question
    // fails the test through ScriptedUserInteraction.
    ui.answerYesNo(true);
    ASSERT_TRUE(commands.ImportClipStamp());
    // The 400 by 100 picture keeps its 4:1 shape as 256 by 64 at y 96, and the BMP side file holds
    // the same 256 by 64 size.
    EXPECT_EQ(pipeline.previewImage().place, QRect(0, 96, 256, 64));
    EXPECT_EQ(QImage(ClipSideFile(doc.CurrentFile, ClipMode::BMP), "BMP").size(), QSize(256, 64));

    // In WMF mode both the EMF and the WMF offer end up in the WMF side file, which each pass
    // reopens.
    doc.General.clipMode = ClipMode::WMF;
    for (const auto &[type, file] : {std::pair{"image/x-emf", "libreoffice.emf"}, std::pair{"image/x-wmf", "inkscape.wmf"}}) {
        offerWithXclip(QString::fromLatin1(type), fixture(file));
        ui.answerYesNo(true);
        // On failure the message lists every text the program showed, which tells why the import
        // stopped.
        ASSERT_TRUE(commands.ImportClipStamp()) << type << " " << ui.texts().join(' ').toStdString();
        EXPECT_NE(pipeline.previewMetafile().picture(), nullptr) << type;
        QFile side(ClipSideFile(doc.CurrentFile, ClipMode::WMF));
        ASSERT_TRUE(side.open(QIODevice::ReadOnly));
        // The side file must start with the same four bytes whichever of the two formats was
        // offered.
        EXPECT_EQ(side.read(4), QByteArray("\x01\0\0\0", 4)) << type;
    }
    // Across all three imports, no information box was shown.
    EXPECT_EQ(ui.texts(QStringLiteral("information")), QStringList());
}

} // namespace
} // namespace orvane
