// The text viewer on a 50,000-line transfer log: from the log command until its last line
// is painted (goal: 300 ms median), and a search from the top for a text on the last line
// (goal: 30 ms).
#include "output/TransferLog.h"
#include "platform/HeadlessUserInteraction.h"
#include "shell/Tdisptext.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace orvane {
namespace {

constexpr int kLogLines = 50'000;

// A settings file's log with kLogLines entries, the last one's comment "最後の行".
struct BenchLog {
    QTemporaryDir dir;
    // The field order matters: dir must exist before settings names a file inside it. path is then
    // derived from settings by transferLogPath, the same way the viewer finds the log.
    QString settings = dir.filePath(QStringLiteral("seal.ini"));
    QString path = transferLogPath(settings);

    BenchLog()
    {
        QByteArray bytes = transferLogHeader();
        const QDateTime at(QDate(2024, 4, 4), QTime(9, 30));
        // The loop writes entries 1 to kLogLines - 1 after the header. Only the entry with i ==
        // kLogLines - 1 carries the searched comment. Each entry is one second later than the one
        // before, and the kind cycles by i % 3.
        for (int i = 1; i < kLogLines; ++i) {
            const QString comment = i == kLogLines - 1 ? QStringLiteral("最後の行") : QStringLiteral("請求書 %1").arg(i);
            bytes += transferLogLine({at.addSecs(i), static_cast<StampKind>(i % 3), ClipMode::BMP, comment});
        }
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
};

bool lastLinePainted(const QListView &list)
{
    // With an empty model the row index is -1, the index is invalid and so is its rect, which
    // gives false.
    const QRect shown = list.visualRect(list.model()->index(list.model()->rowCount() - 1, 0));
    // True only when the last row has a valid rect lying wholly inside the viewport, meaning it is
    // laid out and scrolled fully into view.
    return shown.isValid() && list.viewport()->rect().contains(shown);
}

void BM_LogOpensAtItsLastLine(benchmark::State &state)
{
    BenchLog log;
    HeadlessUserInteraction ui;
    QWidget window;
    for (auto _ : state) {
        // Each iteration reads the log through viewerLinesOf and builds its own viewer, so the
        // time runs from loading to painting.
        Tdisptext viewer(ui, QStringLiteral("Orvane 印影転送ログの表示"), viewerLinesOf(log.path, KeptPart::End),
                         Tdisptext::Opening::LastLine, &window);
        viewer.show();
        auto *list = viewer.findChild<QListView *>(QStringLiteral("ListBox1"));
        // repaint paints the viewport at once, and processEvents drains what showing queued. The
        // timed interval therefore ends only after the list has been drawn.
        list->viewport()->repaint();
        QApplication::processEvents();
        if (!lastLinePainted(*list))
            state.SkipWithError("the last line is not shown");
        viewer.hide();
    }
}
BENCHMARK(BM_LogOpensAtItsLastLine)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_SearchTheLogForItsLastLine(benchmark::State &state)
{
    BenchLog log;
    HeadlessUserInteraction ui;
    QWidget window;
    // One viewer serves all iterations. It opens at the first line, and the search text is set
    // once.
    Tdisptext viewer(ui, QString(), viewerLinesOf(log.path, KeptPart::End), Tdisptext::Opening::FirstLine, &window);
    viewer.show();
    auto *searchButton = viewer.findChild<QPushButton *>(QStringLiteral("Button2"));
    auto *firstButton = viewer.findChild<QPushButton *>(QStringLiteral("Button3"));
    viewer.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("最後の行"));
    for (auto _ : state) {
        searchButton->click();
        // Timing is paused for the check and for the Button3 click. Only the Button2 search itself
        // is measured, and each search starts from the state that firstButton leaves.
        state.PauseTiming();
        // The search counts as successful only when Button2's caption reads the text compared
        // here.
        if (searchButton->text() != QStringLiteral("次を検索"))
            state.SkipWithError("the last line was not found");
        firstButton->click();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SearchTheLogForItsLastLine)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
} // namespace orvane
