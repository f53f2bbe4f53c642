#pragma once

#include "platform/Result.h"

#include <QImage>

#include <functional>

namespace orvane {

class Clipboard;
class RenderPipeline;
class UserInteraction;
struct StampDocument;

// The per-user options a transfer consults.
struct TransferOptions {
    bool hintsOn = true;                  // one-point hints
    bool minimiseAfterTransfer = false;
};

// Puts the active stamp on the clipboard at the output size typed in the output-size box:
// the preview bitmap stretched (bitmap mode) or the recording replayed (metafile mode).
class ClipboardTransfer {
public:
    ClipboardTransfer(StampDocument &doc, RenderPipeline &pipeline, UserInteraction &ui, Clipboard &clipboard);

    // Runs the transfer; in size-check-only mode it stops once OutputImage is built.
    // Succeeds when OutputImage was built (and, unless checking, the clipboard filled);
    // fails when the redraw fails or the picture is too large to build.
    Status TransferToClipboard(bool sizeCheckOnly, const TransferOptions &options);

    // The active stamp at output size from the last transfer or size check.
    const QImage &OutputImage() const { return m_outputImage; }

    // Beep, then empty the clipboard.
    void ClearClipboard();

    // Minimises the application; set by the window.
    std::function<void()> minimise;

private:
    StampDocument &m_doc;
    RenderPipeline &m_pipeline;
    UserInteraction &m_ui;
    Clipboard &m_clipboard;
    QImage m_outputImage;
};

// The output-size box. Entering it takes its text as last accepted value;
// every change normalises the text, stores it as the active kind's size for the current
// mode and marks the document when that size changes.
void OutputSizeBoxEntered(StampDocument &doc);
void OutputSizeBoxChanged(StampDocument &doc, const QString &text);

} // namespace orvane
