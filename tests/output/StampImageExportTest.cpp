#include "output/StampImageExport.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"
#include "render/playback/MetafilePicture.h"
#include "support/ScriptedUserInteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvane {
namespace {

const QString kTiltMessage =
    QStringLiteral("ﾒﾀﾌｧｲﾙでの保存は、ﾋﾞｯﾄﾏｯﾌﾟの傾斜設定は\r\n反映されず水辺状態で保存されます。");

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A bitmap stamp turned by its tilt: a metafile export says the tilt is left out and writes
// the untilted drawing; the bitmap export writes the turned bitmap without a word.
TEST(StampImageExport, TiltedBitmapStampAsMetafileAndAsBitmap)
{
    QTemporaryDir dir;
    StampDocument doc{QDate(2024, 1, 1)};
    doc.activeKind = StampKind::NameStamp;
    doc.NameStamp.common.BmpAngle = 10;
    // A true circle turns only its text; a rectangle turns as a bitmap.
    doc.NameStamp.shape = StampShape::Rectangle;
    doc.ProgramDir = dir.path();
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderPipeline pipeline(doc, clock, random);
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    ASSERT_TRUE(pipeline.previewImage().tilted);

    test::ScriptedUserInteraction ui;
    const QString emf = dir.filePath(QStringLiteral("seal.emf"));
    ui.answerSaveFile(emf, 2);
    ASSERT_TRUE(ExportStampImage(doc, pipeline, ui));
    EXPECT_EQ(ui.texts(QStringLiteral("information")), QStringList{kTiltMessage});
    EXPECT_TRUE(ui.calls().at(1).afterBeep);
    const Result<MetafilePicture> written = MetafilePicture::read(fileBytes(emf));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->size(), pipeline.previewMetafile().size());

    ui.clear();
    const QString bmp = dir.filePath(QStringLiteral("seal.bmp"));
    ui.answerSaveFile(bmp, 1);
    ASSERT_TRUE(ExportStampImage(doc, pipeline, ui));
    EXPECT_TRUE(ui.texts(QStringLiteral("information")).isEmpty());
    EXPECT_EQ(QImage(bmp, "BMP"), pipeline.previewImage().bitmap.convertToFormat(QImage::Format_RGB32));

    // A file that cannot be written is a failure naming it; cancelling is none.
    ui.answerSaveFile(dir.filePath(QStringLiteral("missing/seal.bmp")), 1);
    const Status refused = ExportStampImage(doc, pipeline, ui);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.contains(QStringLiteral("missing/seal.bmp")));
    ui.answerSaveFile(QString());
    EXPECT_TRUE(ExportStampImage(doc, pipeline, ui));
}

// The export's dialog starts in the program's folder, or where the user keeps pictures
// when the program's folder cannot be written.
TEST(StampImageExport, DialogFolder)
{
    QTemporaryDir dir;
    EXPECT_EQ(exportFolder(dir.path()), dir.path());
    EXPECT_NE(exportFolder(QStringLiteral("/proc/orvane-not-a-folder")), QStringLiteral("/proc/orvane-not-a-folder"));
}

} // namespace
} // namespace orvane
