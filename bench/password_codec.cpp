// PasswordCodec.Matches at the work factor of new stored forms.
#include "protection/PasswordCodec.h"

#include <benchmark/benchmark.h>

namespace {

void MatchesAtDefaultWorkFactor(benchmark::State &state)
{
    const QString stored = orvane::PasswordCodec().Protect(QStringLiteral("correct horse"));
    for (auto _ : state)
        benchmark::DoNotOptimize(orvane::PasswordCodec::Matches(stored, QStringLiteral("correct horse")));
}
BENCHMARK(MatchesAtDefaultWorkFactor)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

} // namespace

