// The whole date-stamp render on both targets (goals: 0.10 ms median for the default
// document, 1 ms for a heavy one). The transfer pictures are in transfer.cpp.
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"

#include <benchmark/benchmark.h>

namespace orvane {
namespace {

const FixedClock kClock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};

// Five upper lines, a multi-line lower band, double frame, tilt and faded ink.
StampDocument heavyDocument()
{
    StampDocument doc{QDate(2024, 1, 1)};
    DateStampSettings &d = doc.DateStamp;
    d.Line01.chr = {QStringLiteral("株式会社"), QStringLiteral("総務部"), QStringLiteral("第一課"),
                    QStringLiteral("経理係"), QStringLiteral("受付")};
    d.Line01.siz.text = QStringLiteral("12");
    d.Line03mem = {QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("花子")};
    d.Line03.siz.text = QStringLiteral("14");
    d.common.BmpAngle = 8;
    doc.General.RndAngle = 6;
    doc.General.GedanMode = true;
    doc.General.Hiduke2jusen = true;
    doc.General.KasureSet = true;
    return doc;
}

void renderDate(benchmark::State &state, StampDocument doc)
{
    UniformRandom random;
    RenderPipeline pipeline(doc, kClock, random);
    for (auto _ : state) {
        if (!pipeline.render(StampKind::DateStamp))
            state.SkipWithError("the date stamp could not be drawn");
        benchmark::DoNotOptimize(pipeline.previewImage().bitmap.constBits());
    }
}

void BM_DateStampDefault(benchmark::State &state)
{
    renderDate(state, StampDocument(QDate(2024, 1, 1)));
}

void BM_DateStampHeavy(benchmark::State &state)
{
    renderDate(state, heavyDocument());
}

BENCHMARK(BM_DateStampDefault)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_DateStampHeavy)->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
} // namespace orvane
