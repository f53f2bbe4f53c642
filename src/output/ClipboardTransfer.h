#pragma once

#include "output/TransferLog.h"
#include "platform/Result.h"

#include <QImage>

#include <functional>
#include <optional>

namespace orvane {

class Clipboard;
class Clock;
class RenderPipeline;
class TransferHost;
class UserInteraction;
struct StampDocument;

// The per-user options a transfer consults.
struct TransferOptions {
    bool hintsOn = true;                  // one-point hints
    bool minimiseAfterTransfer = false;
    bool logCommentCompulsory = false;
};

// Puts the active stamp on the clipboard at the output size typed in the output-size box:
// the preview bitmap stretched (bitmap mode) or the recording replayed (metafile mode).
// With logging on, the comment is asked first and the log line is written once the
// transfer is sure to happen: after the stamp password, before the clipboard changes.
class ClipboardTransfer {
public:
    ClipboardTransfer(StampDocument &doc, RenderPipeline &pipeline, UserInteraction &ui, Clipboard &clipboard,
                      const Clock &clock, TransferHost &host);

    // Runs the transfer; in size-check-only mode it stops once OutputImage is built, with
    // no log, password or hint. Fails when a redraw fails, the picture is too large to
    // build or the log cannot be written; the clipboard is then untouched. A transfer the
    // user cancelled (a file name, the comment, the password) succeeds with the clipboard
    // untouched.
    Status TransferToClipboard(bool sizeCheckOnly, const TransferOptions &options);

    // The active stamp at output size from the last size check or bitmap-mode transfer (a
    // metafile-mode transfer needs none: its pictures are made when a receiver asks).
    const QImage &OutputImage() const { return m_outputImage; }

    // Beep, then empty the clipboard.
    void ClearClipboard();

    // Minimises the application; set by the window.
    std::function<void()> minimise;
    // Runs a long step (the output picture) so that the window stays painted; set by the
    // window. Unset, the step runs directly.
    std::function<void(const std::function<void()> &step)> runLongStep;

private:
    // The log line asked for before the transfer: nothing when the user cancelled, an
    // empty entry when this transfer goes unlogged.
    struct LogStep {
        bool cancelled = false;
        std::optional<TransferLogEntry> entry;
    };
    Result<LogStep> prepareLog(const TransferOptions &options);
    bool passwordGiven();

    StampDocument &m_doc;
    RenderPipeline &m_pipeline;
    UserInteraction &m_ui;
    Clipboard &m_clipboard;
    const Clock &m_clock;
    TransferHost &m_host;
    QImage m_outputImage;
};

// The output-size box. Entering it takes its text as last accepted value;
// every change normalises the text, stores it as the active kind's size for the current
// mode and marks the document when that size changes.
void OutputSizeBoxEntered(StampDocument &doc);
void OutputSizeBoxChanged(StampDocument &doc, const QString &text);

} // namespace orvane
