// Loading and saving a full settings file (goal: under 1 ms median each). The document has
// no per-file password, so no password is derived.
#include "document/SettingsFile.h"
#include "platform/Clock.h"
#include "platform/HeadlessUserInteraction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace orvane;

// Answers every file-password request with false, so no password is ever supplied during load or
// save.
class NoPrompt final : public FilePasswordPrompt {
public:
    bool ask(const QString &, const QString &) override { return false; }
};

// Every text item filled, the multi-line ones with several lines.
StampDocument fullDocument()
{
    StampDocument doc{QDate(2019, 6, 1)};
    doc.DateStamp.Line01.chr = {QStringLiteral("営業本部"), QStringLiteral("第二営業部"), QStringLiteral("販売促進課")};
    doc.DateStamp.Line03mem = {QStringLiteral("山田"), QStringLiteral("太郎")};
    doc.NameStamp.Line01.chr = {QStringLiteral("山"), QStringLiteral("田")};
    doc.RectStamp.stampText.chr = QStringList(8, QStringLiteral("株式会社スタンプ製作所"));
    // Each of the kStampKindCount kinds gets its own background path, with the kind's index in the
    // name. This way every kind's common section carries a distinct value into the file.
    for (int k = 0; k < kStampKindCount; ++k)
        doc.common(static_cast<StampKind>(k)).BackGround = QStringLiteral("/home/user/背景/stamp%1.bmp").arg(k);
    return doc;
}

// Members are initialised in declaration order. dir exists before path is taken inside it, and ui,
// prompt, clock and months exist before context refers to them, so reordering the fields would
// break both.
struct Setup {
    QTemporaryDir dir;
    HeadlessUserInteraction ui;
    NoPrompt prompt;
    FixedClock clock{QDateTime(QDate(2019, 6, 1), QTime(9, 0))};
    MonthNames months;
    SettingsContext context{ui, prompt, clock, months};
    QString path = dir.filePath(QStringLiteral("orvane.ini"));
};

void LoadSettings(benchmark::State &state)
{
    Setup s;
    StampDocument doc = fullDocument();
    // The file is written once, before timing. If that fails, the loop does not run.
    if (!SaveSettingsFile(doc, s.path, s.context))
        state.SkipWithError("the settings file could not be written");
    for (auto _ : state) {
        // A fresh document for every load, so no state from an earlier load carries into the next.
        StampDocument loaded{QDate(2019, 6, 1)};
        benchmark::DoNotOptimize(LoadSettingsFile(loaded, s.path, s.context));
    }
}
BENCHMARK(LoadSettings)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void SaveSettings(benchmark::State &state)
{
    Setup s;
    StampDocument doc = fullDocument();
    // Every iteration rewrites the same path, so all saves after the first replace an existing
    // file.
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveSettingsFile(doc, s.path, s.context));
}
BENCHMARK(SaveSettings)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

