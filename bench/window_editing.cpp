// The main window as a user drives it: one character typed into a text box and Enter
// until the redrawn preview is painted (goal: under 16 ms median), and the clipboard
// transfer from Button1 at output sizes 2000 to 9999 in both formats (goal at 2000:
// 30 ms median).
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "platform/UniformRandom.h"
#include "platform/ui/QtUserInteraction.h"
#include "protection/ui/DialogFilePasswordPrompt.h"
#include "shell/TOrvaneMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace orvane {
namespace {

// A window on the offscreen platform with its own per-user store and program folder.
struct BenchWindow {
    QTemporaryDir dir;
    QtUserInteraction ui;
    QtPreferenceStore preferences{dir.filePath(QStringLiteral("preferences.ini"))};
    FixedClock clock{QDateTime(QDate(2024, 4, 4), QTime(9, 30))};
    UniformRandom random{1};
    DialogFilePasswordPrompt filePassword{ui};
    QtClipboard clipboard;
    std::unique_ptr<TOrvaneMain> window;

    BenchWindow()
    {
        preferences.setOn(Preference::PointDisp, false);
        window = std::make_unique<TOrvaneMain>(
            MainWindowServices{ui, preferences, clock, random, filePassword, clipboard, dir.path() + QLatin1Char('/')},
            QStringList{});
        window->show();
        QCoreApplication::processEvents();
    }
    ~BenchWindow()
    {
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->hide();
    }

    template <class T>
    T *child(const char *name) const { return window->findChild<T *>(QString::fromLatin1(name)); }
};

void BM_TypeCharacterUntilPreviewShown(benchmark::State &state)
{
    BenchWindow b;
    auto *box = b.child<QLineEdit>("Edit3");
    auto *preview = b.child<QLabel>("Image1");
    box->setFocus();
    int i = 0;
    for (auto _ : state) {
        const QString character = (i++ % 2) ? QStringLiteral("課") : QStringLiteral("部");
        box->end(false);
        if (box->text().size() > 6)
            box->setText(QStringLiteral("経理"));
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::keyClick(box, Qt::Key_Return);
        preview->repaint();
    }
}
BENCHMARK(BM_TypeCharacterUntilPreviewShown)->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);

void transfer(benchmark::State &state, bool metafile)
{
    BenchWindow b;
    if (metafile)
        b.child<QAction>("wmfmode")->trigger();
    auto *size = b.child<QLineEdit>("Edit11");
    size->setFocus();
    size->selectAll();
    QTest::keyClicks(size, QString::number(state.range(0)));
    auto *button = b.child<QPushButton>("Button1");
    for (auto _ : state)
        button->click();
}

void BM_TransferBitmap(benchmark::State &state)
{
    transfer(state, false);
}

void BM_TransferMetafile(benchmark::State &state)
{
    transfer(state, true);
}

const std::vector<std::int64_t> kSizes{2000, 4000, 6000, 8000, 9999};
BENCHMARK(BM_TransferBitmap)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly(true);
BENCHMARK(BM_TransferMetafile)->ArgsProduct({kSizes})->Unit(benchmark::kMillisecond)->Repetitions(3)->DisplayAggregatesOnly(true);

} // namespace
} // namespace orvane
