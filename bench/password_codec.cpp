// PasswordCodec.Matches at the work factor of new stored forms, and OK in the transfer's
// password check, which must cost that one derivation and little more.
#include "platform/HeadlessUserInteraction.h"
#include "protection/PasswordCodec.h"
#include "protection/ui/Tcheckpass.h"

#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

namespace {

using namespace orvane;

void MatchesAtDefaultWorkFactor(benchmark::State &state)
{
    // Protect runs once, outside the timed loop, so only Matches is measured. A fresh
    // PasswordCodec gives the stored form its default work factor.
    const QString stored = PasswordCodec().Protect(QStringLiteral("correct horse")).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(PasswordCodec::Matches(stored, QStringLiteral("correct horse")));
}
BENCHMARK(MatchesAtDefaultWorkFactor)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

void CheckpassOkAtDefaultWorkFactor(benchmark::State &state)
{
    const QString stored = PasswordCodec().Protect(QStringLiteral("correct horse")).value();
    HeadlessUserInteraction ui;
    QWidget window;
    for (auto _ : state) {
        // A new prompt is built and shown in every iteration. The timed cost therefore includes
        // its construction and display around the one derivation.
        Tcheckpass prompt(ui, Tcheckpass::Mode::Transfer, stored, &window);
        prompt.show();
        prompt.findChild<QLineEdit *>(QStringLiteral("Edit1"))->setText(QStringLiteral("correct horse"));
        // The password goes into Edit1 before Button1 is clicked, so the click checks the typed
        // text against the stored form.
        prompt.findChild<QPushButton *>(QStringLiteral("Button1"))->click();
        // Any result other than Accepted is reported as a refused password.
        if (prompt.result() != QDialog::Accepted)
            state.SkipWithError("the password was refused");
    }
}
BENCHMARK(CheckpassOkAtDefaultWorkFactor)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3);

} // namespace
