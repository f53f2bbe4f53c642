// Whole renders of the name and rect stamps on both targets (goals: 0.15 ms median for the
// default name stamp, 1 ms for the largest rect text): the default documents and the
// largest texts that are drawn (10 lines of 20 characters, 20 lines of 50), written
// across, down and down with the vertical font, and the cost per number of characters.
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"


#include <benchmark/benchmark.h>

#include <algorithm>

namespace orvane {
namespace {

const FixedClock kClock{QDateTime(QDate(2024, 1, 1), QTime(9, 30))};

enum Text { Default, Largest };
enum Writing { Across, Down, DownVertical };

void setWriting(StampDocument &doc, WritingDirection &direction, Writing writing)
{
    direction = writing == Across ? WritingDirection::Horizontal : WritingDirection::Vertical;
    doc.General.TateItalic = writing == DownVertical;
}

void render(benchmark::State &state, StampDocument doc, StampKind kind)
{
    UniformRandom random;
    RenderPipeline pipeline(doc, kClock, random);
    for (auto _ : state) {
        if (!pipeline.render(kind))
            state.SkipWithError("the stamp could not be drawn");
        benchmark::DoNotOptimize(pipeline.previewImage().bitmap.constBits());
    }
}

// The rect stamp's text of n characters in lines of 50, at a size that fits 20 lines.
QStringList rectText(int n)
{
    QStringList lines;
    for (int left = n; left > 0; left -= 50)
        lines.append(QString(std::min(left, 50), u'角'));
    return lines;
}

void BM_NameStamp(benchmark::State &state)
{
    StampDocument doc{QDate(2024, 1, 1)};
    setWriting(doc, doc.NameStamp.StampType, static_cast<Writing>(state.range(1)));
    if (state.range(0) == Largest) {
        doc.NameStamp.Line01.chr = QStringList(10, QString(20, u'印'));
        doc.NameStamp.Line01.siz = NumberBox::of(9);
    }
    render(state, doc, StampKind::NameStamp);
}

void BM_RectStamp(benchmark::State &state)
{
    StampDocument doc{QDate(2024, 1, 1)};
    setWriting(doc, doc.RectStamp.StampType, static_cast<Writing>(state.range(1)));
    if (state.range(0) == Largest) {
        doc.RectStamp.stampText.chr = rectText(20 * 50);
        doc.RectStamp.stampText.siz = NumberBox::of(4);
    }
    render(state, doc, StampKind::RectStamp);
}

void BM_RectStampCharacters(benchmark::State &state)
{
    StampDocument doc{QDate(2024, 1, 1)};
    doc.RectStamp.stampText.chr = rectText(static_cast<int>(state.range(0)));
    doc.RectStamp.stampText.siz = NumberBox::of(4);
    render(state, doc, StampKind::RectStamp);
    state.SetComplexityN(state.range(0));
}

const std::vector<std::vector<int64_t>> kVariants{{Default, Largest}, {Across, Down, DownVertical}};

BENCHMARK(BM_NameStamp)->ArgsProduct(kVariants)->ArgNames({"largest", "writing"})
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_RectStamp)->ArgsProduct(kVariants)->ArgNames({"largest", "writing"})
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(BM_RectStampCharacters)->RangeMultiplier(4)->Range(1, 1000)->Complexity()
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvane
