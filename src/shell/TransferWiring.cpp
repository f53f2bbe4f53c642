/*
 * Connects the main form's clipboard transfer and output-size box to the document and a
 * ClipboardTransfer. The transfer button, Enter in the size box and a double click on the preview
 * share one lambda calling transferToClipboard, which builds the options from hints, the minimise
 * option and the comment-log preference, shows any failure through the host and refreshes the
 * preview either way.
 */
#include "output/ClipboardTransfer.h"
#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"
#include "render/RenderPipeline.h"
#include "shell/ControlWiring.h"
#include "shell/OptionStates.h"
#include "shell/OrvaneMainForm.h"
#include "shell/WindowWiring.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvane {

void transferToClipboard(const EditingWiring &w, ClipboardTransfer &transfer)
{
    const TransferOptions options{w.hintsOn(), w.options.minimiseAfterTransfer,
                                  w.preferences.isOn(Preference::MustLogComment)};
    // A failure is reported, but the preview refresh below still runs.
    if (const Status done = transfer.TransferToClipboard(false, options); !done)
        w.host.showFailure(done.error());
    // A tilted transfer redraws the preview first.
    w.host.refreshPreview();
}

void wireTransfer(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer)
{
    // w is copied into the lambda while transfer is held by reference, so transfer must outlive
    // these connections.
    const auto transferNow = [w, &transfer] { transferToClipboard(w, transfer); };
    QObject::connect(f.transferButton, &QPushButton::clicked, w.context, transferNow);
    QObject::connect(f.outputSizeEdit, &QLineEdit::returnPressed, w.context, transferNow);
    wiring::onEvent(f.preview, QEvent::MouseButtonDblClick, transferNow);

    wiring::onEvent(f.outputSizeEdit, QEvent::FocusIn, [w] { OutputSizeBoxEntered(w.doc); });
    QObject::connect(f.outputSizeEdit, &QLineEdit::textEdited, w.context, [w, &f](const QString &text) {
        OutputSizeBoxChanged(w.doc, text);
        // The box shows the normalised text.
        if (f.outputSizeEdit->text() != w.doc.OutputSizeBox.text)
            f.outputSizeEdit->setText(w.doc.OutputSizeBox.text);
        w.host.refreshStatus();
    });

    // Both clear items run the same ClearClipboard call.
    for (QAction *clear : {f.menu.clearClipboardItem, f.previewMenu.clearClipboardItem})
        QObject::connect(clear, &QAction::triggered, w.context, [&transfer] { transfer.ClearClipboard(); });
}

} // namespace orvane
