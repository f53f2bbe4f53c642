// Appending one entry to the transfer log costs the same whatever the log's size: the log
// is never read, only its last two bytes.
#include "output/TransferLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace orvane {
namespace {

void BM_AppendToALogOfLines(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("seal.ini"));
    const TransferLogEntry entry{QDateTime(QDate(2024, 4, 4), QTime(9, 30)), StampKind::DateStamp, ClipMode::BMP,
                                 QStringLiteral("請求書 No.1234")};
    {
        QFile log(transferLogPath(settings));
        log.open(QIODevice::WriteOnly);
        const QByteArray line = transferLogLine(entry);
        log.write(transferLogHeader());
        for (int64_t i = 0; i < state.range(0); ++i)
            log.write(line);
    }
    for (auto _ : state) {
        if (!appendTransferLog(settings, entry).ok())
            state.SkipWithError("the append failed");
    }
}
BENCHMARK(BM_AppendToALogOfLines)->Arg(0)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace orvane
