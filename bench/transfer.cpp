// Large outputs at the cost of their bytes. Goals, median, in both modes: the transfer
// picture at 2000 px in 5 ms, at 4000 px in 40 ms, at 9999 px in 250 ms; a whole BMP export
// within a few times the cost of writing a file of its size (BM_WriteFileOfTheSameSize).
// The transfer picture is the output-size bitmap: the preview stretched (bitmap mode) or
// the recording replayed (metafile mode, the picture a receiver asking for a bitmap gets).
#include "output/ExportCommand.h"
#include "output/OutputSize.h"
#include "output/TransferProducts.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace orvane {
namespace {

const FixedClock kClock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};
const int kSizes[] = {256, 1000, 2000, 4000, 6000, 8000, 9999};

void transferPicture(benchmark::State &state, ClipMode mode)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.General.clipMode = mode;
    UniformRandom random;
    RenderPipeline pipeline(doc, kClock, random);
    if (!pipeline.RenderActiveStamp())
        state.SkipWithError("the stamp could not be drawn");
    const PreviewImage &preview = pipeline.previewImage();
    const QSize output = OutputSizeFor(preview.place.size(), int(state.range(0)));
    for (auto _ : state) {
        const QImage image = mode == ClipMode::BMP ? MakeOutputImage(preview.bitmap, preview.place.size(), output)
                                                   : MetafileToImage(pipeline.previewMetafile(), output);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_TransferPictureBitmap(benchmark::State &state)
{
    transferPicture(state, ClipMode::BMP);
}

void BM_TransferPictureMetafile(benchmark::State &state)
{
    transferPicture(state, ClipMode::WMF);
}

// The default date stamp exported as BMP at the size, as `orvane --export` writes it.
void exportBmp(benchmark::State &state, const char *mode)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("stamp.bmp"));
    const QStringList args = {QStringLiteral("--export"), file, QStringLiteral("--mode"), QLatin1String(mode),
                              QStringLiteral("--size"), QString::number(state.range(0))};
    QString errors;
    QTextStream err(&errors);
    for (auto _ : state) {
        if (runExport(args, err) != 0)
            state.SkipWithError(qPrintable(errors));
    }
    state.counters["bytes"] = double(QFileInfo(file).size());
}

void BM_ExportBmpBitmap(benchmark::State &state)
{
    exportBmp(state, "bmp");
}

void BM_ExportBmpMetafile(benchmark::State &state)
{
    exportBmp(state, "wmf");
}

// Writing the bytes of a BMP of that size to a file, in 4 MiB pieces: the floor.
void BM_WriteFileOfTheSameSize(benchmark::State &state)
{
    const qint64 row = (qint64(state.range(0)) * 3 + 3) / 4 * 4;
    const qint64 total = 54 + row * state.range(0);
    const QByteArray piece(4 << 20, '\x7f');
    QTemporaryDir dir;
    for (auto _ : state) {
        QFile file(dir.filePath(QStringLiteral("bytes.bmp")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (qint64 written = 0; written < total; written += piece.size())
            file.write(piece.constData(), std::min<qint64>(piece.size(), total - written));
    }
    state.counters["bytes"] = double(total);
}

// A warm-up first: the first hundreds of megabytes a process touches can cost the machine
// ten times what they cost afterwards, and that first run would otherwise set every
// repetition to a single iteration.
void sizes(benchmark::internal::Benchmark *b)
{
    for (const int size : kSizes)
        b->Arg(size);
    b->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly(true)->MinWarmUpTime(0.2)->MinTime(0.2);
}

BENCHMARK(BM_TransferPictureBitmap)->Apply(sizes);
BENCHMARK(BM_TransferPictureMetafile)->Apply(sizes);
BENCHMARK(BM_ExportBmpBitmap)->Apply(sizes);
BENCHMARK(BM_ExportBmpMetafile)->Apply(sizes);
BENCHMARK(BM_WriteFileOfTheSameSize)->Apply(sizes);

} // namespace
} // namespace orvane
