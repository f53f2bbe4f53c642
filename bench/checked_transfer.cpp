// A bitmap transfer of the date stamp at 600 pixels with the stamp-password check off and
// on: the check must add the one derivation of a correct password and nothing when off.
#include "document/StampDocument.h"
#include "output/ClipboardTransfer.h"
#include "output/TransferHost.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/HeadlessUserInteraction.h"
#include "platform/UniformRandom.h"
#include "protection/PasswordCodec.h"
#include "render/RenderPipeline.h"

#include <QMimeData>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvane;

// Keeps the last data handed to replace and owns it, so each replace deletes the previous data.
// contents returns null before any replace and after clear. The benchmark loop relies on that null
// to detect a transfer that left nothing behind.
class HeldClipboard final : public Clipboard {
public:
    void replace(QMimeData *data) override { m_data.reset(data); }
    void clear() override { m_data.reset(); }
    const QMimeData *contents() const override { return m_data.get(); }

private:
    std::unique_ptr<QMimeData> m_data;
};

// Types the right password into the prompt at once.
class TypingHost final : public TransferHost {
public:
    explicit TypingHost(const QString &stored) : m_stored(stored) {}
    bool saveAs() override { return false; }
    LogComment askLogComment(bool) override { return {}; }
    // Draws the thumbnail at 57 so its cost is measured, then runs one Matches derivation of the
    // stored form against the fixed password. Its result is what the transfer gets as the prompt's
    // answer.
    bool confirmStampPassword(const std::function<QImage(int)> &thumbnail) override
    {
        benchmark::DoNotOptimize(thumbnail(57));
        return PasswordCodec::Matches(m_stored, QStringLiteral("correct horse"));
    }

private:
    QString m_stored;
};

void TransferWithPasswordCheck(benchmark::State &state)
{
    SystemClock clock;
    UniformRandom random;
    StampDocument doc{clock.today()};
    doc.General.clipMode = ClipMode::BMP;
    // Arg 0 turns the check off and Arg 1 turns it on. The stored password below is set in both
    // runs, so the two differ only by this flag.
    doc.General.ClipPassChk = state.range(0) != 0;
    doc.General.StampPass = PasswordCodec().Protect(QStringLiteral("correct horse")).value();
    doc.OutputSizeBox.text = QStringLiteral("600");
    RenderPipeline pipeline(doc, clock, random);
    // SkipWithError before the loop keeps the timed loop from running, so a failed render is
    // reported rather than timed.
    if (!pipeline.RenderActiveStamp())
        state.SkipWithError("the stamp was not drawn");
    HeadlessUserInteraction ui;
    HeldClipboard clipboard;
    // The host holds the same stored form the document carries, so Matches compares against
    // exactly what Protect produced.
    TypingHost host(doc.General.StampPass);
    ClipboardTransfer transfer(doc, pipeline, ui, clipboard, clock, host);
    for (auto _ : state) {
        // An iteration fails if the call reports failure or if the clipboard holds no data
        // afterwards.
        if (!transfer.TransferToClipboard(false, {.hintsOn = false}) || !clipboard.contents())
            state.SkipWithError("the transfer failed");
    }
}
BENCHMARK(TransferWithPasswordCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
