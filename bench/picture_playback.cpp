// Pictures from outside (goals: 2 ms to play a typical clip-stamp metafile onto the
// preview, 80 ms to decode a 4000 by 3000 JPEG background at the scale the preview needs):
// LibreOffice's drawing of 366 records (paths, fills, rotated Japanese text, a bitmap)
// played onto a preview-sized bitmap, the first and every later playback; and a
// photograph-sized JPEG decoded to cover 256 by 256, and typing with it as a background.
#include "document/StampDocument.h"
#include "platform/Clock.h"
#include "platform/JpegCodec.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"
#include "render/playback/MetafilePicture.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace orvane {
namespace {

QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(ORVANE_FIXTURES_DIR "/pictures/") + QString::fromLatin1(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The preview size of a picture fitted into the 256-pixel panel.
QSize fitted(QSize picture)
{
    return picture.width() > picture.height()
               ? QSize(256, std::max(1, int(256.0 * picture.height() / picture.width() + 0.5)))
               : QSize(std::max(1, int(256.0 * picture.width() / picture.height() + 0.5)), 256);
}

void playOnPreview(benchmark::State &state, const MetafilePicture &picture)
{
    QImage preview(fitted(picture.size()), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        preview.fill(Qt::white);
        QPainter painter(&preview);
        picture.play(painter, QRectF(QPointF(0, 0), QSizeF(preview.size())));
        painter.end();
        benchmark::DoNotOptimize(preview.constBits());
    }
}

void BM_ClipStampMetafileOnPreview(benchmark::State &state)
{
    const Result<MetafilePicture> picture = MetafilePicture::read(fixture("libreoffice.emf"));
    if (!picture) {
        state.SkipWithError("fixture");
        return;
    }
    playOnPreview(state, *picture);
}
BENCHMARK(BM_ClipStampMetafileOnPreview)->Unit(benchmark::kMillisecond);

// Reading included: the checks and the first decoding of the file's bitmaps and fonts.
void BM_ClipStampMetafileReadAndPlayed(benchmark::State &state)
{
    const QByteArray bytes = fixture("libreoffice.emf");
    QImage preview(fitted(QSize(226, 106)), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const Result<MetafilePicture> picture = MetafilePicture::read(bytes);
        preview.fill(Qt::white);
        QPainter painter(&preview);
        picture->play(painter, QRectF(QPointF(0, 0), QSizeF(preview.size())));
        painter.end();
        benchmark::DoNotOptimize(preview.constBits());
    }
}
BENCHMARK(BM_ClipStampMetafileReadAndPlayed)->Unit(benchmark::kMillisecond);

// A photograph-like picture: smooth shading with grain, so the file is as dense as a photo's.
QByteArray photograph(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator grain(7);
    for (int y = 0; y < size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int noise = int(grain.bounded(24));
            row[x] = qRgb((x * 255 / size.width() + noise) & 0xFF, (y * 255 / size.height() + noise) & 0xFF,
                          ((x + y) * 128 / size.width() + noise) & 0xFF);
        }
    }
    return encodeJpeg(image, 90).value();
}

void BM_LargeJpegDecodedForThePreview(benchmark::State &state)
{
    static const QByteArray jpeg = photograph(QSize(4000, 3000));
    for (auto _ : state) {
        const Result<QImage> picture = decodeJpeg(jpeg, QSize(256, 256));
        benchmark::DoNotOptimize(picture->constBits());
    }
    state.counters["bytes"] = double(jpeg.size());
}
BENCHMARK(BM_LargeJpegDecodedForThePreview)->Unit(benchmark::kMillisecond);

// Typing with that photograph as the name stamp's background (goal: 16 ms a key): every
// key redraws the stamp, the background coming from the decoded picture kept for it.
void BM_TypingWithPhotographBackground(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(photograph(QSize(4000, 3000))) <= 0) {
        state.SkipWithError("photograph");
        return;
    }
    file.close();
    StampDocument doc{QDate(2024, 1, 1)};
    doc.activeKind = StampKind::NameStamp;
    doc.NameStamp.common.BackGround = path;
    FixedClock clock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
    UniformRandom random;
    RenderPipeline pipeline(doc, clock, random);
    const QString names[] = {QStringLiteral("山"), QStringLiteral("山田")};
    int key = 0;
    for (auto _ : state) {
        doc.NameStamp.Line01.setText(names[++key % 2]);
        const Result<RenderResult> drawn = pipeline.render(StampKind::NameStamp);
        if (!drawn) {
            state.SkipWithError("render");
            return;
        }
        benchmark::DoNotOptimize(pipeline.previewImage().bitmap.constBits());
    }
}
BENCHMARK(BM_TypingWithPhotographBackground)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvane
