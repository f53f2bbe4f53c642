/*
 * Tests how RenderPipeline draws the clip stamp. The stamp is read from a side file named after
 * the settings file, with .smp for bitmap mode and .smf for metafile mode. The pipeline fits the
 * picture into the panel and records it as the metafile an export would write. The ClipRender
 * fixture gives each test a settings path inside a temporary folder, plus a fixed clock and a
 * random source. takeClipPicture writes the side file for the current mode. Missing side files
 * leave white paper, while damaged or unwritable ones are failures naming the file.
 */
#include "render/ClipSideFile.h"
#include "render/RenderPipeline.h"

#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/Picture.h"
#include "support/EncodedPicture.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace orvane {
namespace {

using test::encoded;

QByteArray fixture(const char *name)
{
    // Reads a picture from the pictures folder under ORVANE_FIXTURES_DIR, which the build
    // supplies.
    QFile file(QStringLiteral(ORVANE_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QImage redPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image;
}

struct ClipRender : ::testing::Test {
    ClipRender()
    {
        doc.activeKind = StampKind::ClipStamp;
        // The settings file lies in the temporary folder, so every side file named after it lands
        // there too.
        doc.CurrentFile = dir.filePath(QStringLiteral("Seal.ini"));
    }
    QString sideFile(ClipMode mode) const { return ClipSideFile(doc.CurrentFile, mode); }

    QTemporaryDir dir;
    StampDocument doc{QDate(2024, 1, 1)};
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    // Declared after doc, clock and random, so it is built after the objects it is given.
    RenderPipeline pipeline{doc, clock, random};
};

TEST(ClipSideFile, ReplacesTheSettingsFilesExtensionPerOutputFormat)
{
    // Only the last extension is replaced, whatever its case: "Seal.INI" gives "Seal.smp" and
    // "a.b.ini" gives "a.b.smf". A name with no extension gains one.
    EXPECT_EQ(ClipSideFile(QStringLiteral("/d/Seal.INI"), ClipMode::BMP), QStringLiteral("/d/Seal.smp"));
    EXPECT_EQ(ClipSideFile(QStringLiteral("/d/a.b.ini"), ClipMode::WMF), QStringLiteral("/d/a.b.smf"));
    EXPECT_EQ(ClipSideFile(QStringLiteral("/d/seal"), ClipMode::BMP), QStringLiteral("/d/seal.smp"));
    EXPECT_EQ(ClipFallbackFile(QStringLiteral("/opt/orvane"), ClipMode::WMF), QStringLiteral("/opt/orvane/orvane.smf"));
}

TEST_F(ClipRender, BitmapSideFileIsFittedAndItsRecordingReplacesTheEarlierStamp)
{
    doc.activeKind = StampKind::DateStamp;
    // A date stamp is recorded first, so the later check proves the clip stamp's recording
    // replaced it.
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    const QByteArray dateStamp = pipeline.previewMetafile().toEmf();

    write(sideFile(ClipMode::BMP), encoded(redPicture(QSize(400, 100)), "BMP"));
    doc.activeKind = StampKind::ClipStamp;
    const Result<RenderResult> result = pipeline.RenderActiveStamp();
    ASSERT_TRUE(result);
    // The reported side file name is the lowercased path.
    EXPECT_EQ(result->clipSideFile, sideFile(ClipMode::BMP).toLower());
    EXPECT_FALSE(result->backgroundButtonsEnabled);
    const PreviewImage &preview = pipeline.previewImage();
    // A 400x100 picture fits as 256x64 at (0,96), as fitIntoPanel gives; its middle pixel is red.
    EXPECT_EQ(preview.place, QRect(0, 96, 256, 64));
    EXPECT_EQ(preview.bitmap.pixel(128, 32), qRgb(255, 0, 0));
    // The metafile an export would write is this picture, not the date stamp before it.
    const Metafile &metafile = pipeline.previewMetafile();
    // The metafile frame is 255x63, one less in each direction than the 256x64 bitmap placement.
    EXPECT_EQ(metafile.size(), QSize(255, 63));
    ASSERT_EQ(metafile.records().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<record::Image>(metafile.records().front()));
    EXPECT_NE(metafile.toEmf(), dateStamp);
}

TEST_F(ClipRender, MetafileSideFileStaysTheVectorPictureAsTaken)
{
    doc.General.clipMode = ClipMode::WMF;
    const QByteArray emf = fixture("libreoffice.emf");
    write(sideFile(ClipMode::WMF), emf);
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    const PreviewImage &preview = pipeline.previewImage();
    EXPECT_EQ(preview.place.size(), QSize(256, 120));
    const Metafile &metafile = pipeline.previewMetafile();
    ASSERT_NE(metafile.picture(), nullptr);
    // Written at any size, the file keeps its own records under a new frame.
    const QByteArray written = metafile.toEmf(QSize(512, 240));
    // In EMF data the header record's size is the little-endian 32-bit value at byte 4, so
    // everything past it is the picture's own records.
    const quint32 header = qFromLittleEndian<quint32>(emf.constData() + 4);
    EXPECT_EQ(written.mid(header), emf.mid(header));
    // Only the header changes: the copy written at 512x240 reads back at that size.
    EXPECT_EQ(MetafilePicture::read(written)->size(), QSize(512, 240));
}

TEST_F(ClipRender, WithoutSideFileOrSettingsFileThePaperStaysWhite)
{
    // The side file is named though it is missing.
    EXPECT_EQ(pipeline.RenderActiveStamp()->clipSideFile, sideFile(ClipMode::BMP).toLower());
    EXPECT_EQ(pipeline.previewImage().bitmap.pixel(100, 100), qRgb(255, 255, 255));
    EXPECT_TRUE(pipeline.previewMetafile().isEmpty());
    // Without a settings file nothing is named or shown, not even the program folder's file.
    doc.CurrentFile.clear();
    doc.ProgramDir = dir.path();
    // A fallback file exists in the program folder, yet with no settings file it is neither named
    // nor drawn.
    write(ClipFallbackFile(dir.path(), ClipMode::BMP), encoded(redPicture(QSize(40, 40)), "BMP"));
    EXPECT_TRUE(pipeline.RenderActiveStamp()->clipSideFile.isEmpty());
    EXPECT_EQ(pipeline.previewImage().bitmap.pixel(100, 100), qRgb(255, 255, 255));
}

TEST_F(ClipRender, NeverMovesTheUsersOwnPictureOfTheSameName)
{
    const QString own = dir.filePath(QStringLiteral("Seal.bmp"));
    const QByteArray bytes = encoded(redPicture(QSize(30, 30)), "BMP");
    write(own, bytes);
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    QFile kept(own);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // A picture named Seal.bmp beside Seal.ini keeps its bytes, and no .smp file is made from it.
    EXPECT_EQ(kept.readAll(), bytes);
    EXPECT_FALSE(QFile::exists(sideFile(ClipMode::BMP)));
}

TEST_F(ClipRender, BitmapModeTiltsByTheAngleAndNumbersTheStamp)
{
    write(sideFile(ClipMode::BMP), encoded(redPicture(QSize(200, 200)), "BMP"));
    write(sideFile(ClipMode::WMF), fixture("libreoffice.emf"));
    // A 10-degree angle and the stamp number are both applied in bitmap mode: the preview is
    // tilted, the corner pixel (2,2) stays white and a text record is added.
    doc.ClipStamp.common.BmpAngle = 10;
    doc.General.DateoutMode = true;
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_TRUE(pipeline.previewImage().tilted);
    EXPECT_EQ(pipeline.previewImage().bitmap.pixel(2, 2), qRgb(255, 255, 255));
    const auto &records = pipeline.previewMetafile().records();
    EXPECT_TRUE(std::any_of(records.cbegin(), records.cend(),
                            [](const MetafileRecord &r) { return std::holds_alternative<record::Text>(r); }));

    // With the same angle, metafile mode shows the vector picture untilted.
    doc.General.clipMode = ClipMode::WMF;
    ASSERT_TRUE(pipeline.RenderActiveStamp());
    EXPECT_FALSE(pipeline.previewImage().tilted);
    EXPECT_NE(pipeline.previewMetafile().picture(), nullptr);
}

// What an import writes: in metafile mode the picture as enhanced records at its own
// size (a Windows metafile turned into one), in bitmap mode the fitted bitmap.
TEST_F(ClipRender, TakenPictureBecomesTheSideFileOfTheMode)
{
    doc.General.clipMode = ClipMode::WMF;
    const Result<Picture> wmf = readPicture(fixture("libreoffice.wmf"), QStringLiteral("clipboard"));
    ASSERT_TRUE(wmf);
    // A Windows metafile taken in metafile mode is stored as EMF at the picture's own size.
    ASSERT_TRUE(pipeline.takeClipPicture(*wmf, sideFile(ClipMode::WMF)));
    QFile emf(sideFile(ClipMode::WMF));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    const Result<MetafilePicture> stored = MetafilePicture::read(emf.readAll());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->format(), MetafilePicture::Format::Emf);
    EXPECT_EQ(stored->size(), wmf->size());

    doc.General.clipMode = ClipMode::BMP;
    ASSERT_TRUE(pipeline.takeClipPicture(Picture(redPicture(QSize(400, 100))), sideFile(ClipMode::BMP)));
    // In bitmap mode the stored file is the fitted 256x64 bitmap, not the 400x100 original.
    EXPECT_EQ(QImage(sideFile(ClipMode::BMP), "BMP").size(), QSize(256, 64));
    pipeline.tiltClipStamp(10);
    EXPECT_TRUE(pipeline.previewImage().tilted);

    // A side file that cannot be written is a failure naming it.
    const QString blocked = dir.filePath(QStringLiteral("blocked.smp"));
    // A folder holding the side file's name makes the write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("blocked.smp")));
    const Status refused = pipeline.takeClipPicture(Picture(redPicture(QSize(50, 50))), blocked);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.error().message.contains(blocked));
}

TEST_F(ClipRender, DamagedSideFileIsAFailureNamingIt)
{
    // A "BM" start followed by meaningless bytes makes the whole render fail with the file named.
    write(sideFile(ClipMode::BMP), QByteArray("BM") + QByteArray(40, '\x7f'));
    const Result<RenderResult> drawn = pipeline.RenderActiveStamp();
    ASSERT_FALSE(drawn);
    EXPECT_TRUE(drawn.error().message.contains(sideFile(ClipMode::BMP))) << qPrintable(drawn.error().message);
}

} // namespace
} // namespace orvane
