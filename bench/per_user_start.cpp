// The per-user steps of the start-up against a store file, as the window runs them: the
// store reads its file, the upgrade and its notices, the month names, the stored options
// through their toggles and the era upgrade, all in one batch (goal: 1 ms, at most one
// write of the file). "writes" counts the replaces of the file per start.
#include "document/StampDocument.h"
#include "platform/HeadlessUserInteraction.h"
#include "platform/PreferenceStore.h"
#include "shell/MainMenuForm.h"
#include "shell/OptionToggles.h"
#include "shell/PerUserStart.h"

#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/stat.h>

namespace orvane {
namespace {

ino_t inode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

void perUserStart(benchmark::State &state, bool firstRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("preferences.ini"));
    QMenuBar bar;
    MainMenuForm menu;
    menu.setupUi(&bar);
    HeadlessUserInteraction ui;
    const QDate today(2024, 4, 4);
    StampDocument doc{today};
    const QByteArray ordinary = "[General]\nVersion=2.7\nNengoRyaku='\nNengoMoji=H\nMonthForm=Normal\n"
                                "TrayDisp=1\nPointDisp=1\nIconDisp=1\nIconAfterClip=1\nActiveFile=/seal/a.ini\n";
    int writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        if (!firstRun) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(ordinary);
        }
        const ino_t before = inode(path);
        state.ResumeTiming();
        {
            QtPreferenceStore store(path);
            const PreferenceStore::Batch startUp(store);
            OptionStates options;
            MonthNames months;
            OptionToggles toggles(menu, options, store, ui, [](bool, bool) {}, nullptr);
            const QString lastVersion = UpgradePerUserState(store, ui);
            ApplyMonthForm(store, months);
            toggles.applyStored();
            UpgradeEraAtStart(doc, store, lastVersion, today, months);
        }
        state.PauseTiming();
        writes += inode(path) != before ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["writes"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}

void BM_PerUserStartOrdinary(benchmark::State &state)
{
    perUserStart(state, false);
}
BENCHMARK(BM_PerUserStartOrdinary)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void BM_PerUserStartFirstRun(benchmark::State &state)
{
    perUserStart(state, true);
}
BENCHMARK(BM_PerUserStartFirstRun)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

} // namespace
} // namespace orvane
