#include "document/StampDocument.h"
#include "output/BackgroundCommands.h"
#include "output/ClipboardTransfer.h"
#include "output/StampImageExport.h"
#include "platform/UserInteraction.h"
#include "render/RenderPipeline.h"
#include "shell/ClipStampCommands.h"
#include "shell/OrvaneMainForm.h"
#include "shell/WindowWiring.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <initializer_list>

namespace orvane {
namespace {

// How long the size check shows the stamp at its output size.
constexpr int kSizeCheckMilliseconds = 1500;
// Above this output size the check does not fit the window.
constexpr int kMaxCheckedSize = 300;

void exportStampImage(const EditingWiring &w, const RenderPipeline &pipeline)
{
    if (const Status written = ExportStampImage(w.doc, pipeline, w.ui); !written)
        w.host.showFailure(written.error());
}

void chooseBackground(const EditingWiring &w)
{
    const Result<bool> chosen = ChooseBackground(w.doc, w.ui);
    if (!chosen) {
        w.host.showFailure(chosen.error());
        return;
    }
    if (!*chosen)
        return;
    w.host.redrawActive();
    MarkDirty(w.doc);
    w.host.refreshControls();
}

void clearBackground(const EditingWiring &w)
{
    ClearBackground(w.doc);
    w.host.redrawActive();
    MarkDirty(w.doc);
    w.host.refreshControls();
}

// CheckOutputSize: the stamp at its output size, centred over the preview for a moment
// while the window goes on handling events; the timer belongs to the panel, so closing
// the window meanwhile ends it.
void checkOutputSize(const EditingWiring &w, const OrvaneMainForm &f, ClipboardTransfer &transfer, QTimer &hide)
{
    if (w.doc.OutputSizeBox.text.toInt() > kMaxCheckedSize) {
        w.ui.beep();
        w.ui.information(QStringLiteral("300 を越えるサイズの場合は\r\nプレビューできません。"));
        return;
    }
    w.ui.beep();
    if (const Status built = transfer.TransferToClipboard(true, TransferOptions{}); !built) {
        w.host.showFailure(built.error());
        return;
    }
    w.host.refreshPreview();
    const QImage &output = transfer.OutputImage();
    const QSize panel = output.size() + QSize(20, 20);
    const QRect preview = f.previewPanel->geometry();
    f.sizePreviewPanel->setGeometry(std::max(0, (preview.width() - panel.width()) / 2 + preview.left()),
                                    (preview.height() - panel.height()) / 2 + preview.top(), panel.width(),
                                    panel.height());
    f.sizePreview->setGeometry(QRect(QPoint(10, 10), output.size()));
    f.sizePreview->setPixmap(QPixmap::fromImage(output));
    f.sizePreviewPanel->show();
    f.sizePreviewPanel->raise();
    hide.start(kSizeCheckMilliseconds);
}

// The menu items and the button of one command; after the button the keyboard focus goes
// to the transfer button when asked.
void command(const EditingWiring &w, const OrvaneMainForm &f, std::initializer_list<QAction *> items,
             QPushButton *button, bool focusToTransfer, const std::function<void()> &run)
{
    for (QAction *item : items)
        QObject::connect(item, &QAction::triggered, w.context, run);
    QObject::connect(button, &QPushButton::clicked, w.context, [&f, focusToTransfer, run] {
        run();
        if (focusToTransfer)
            f.transferButton->setFocus();
    });
}

} // namespace

void wirePictureCommands(const EditingWiring &w, const OrvaneMainForm &f, const RenderPipeline &pipeline,
                         ClipboardTransfer &transfer)
{
    command(w, f, {f.menu.saveImageItem, f.previewMenu.saveImageItem}, f.saveImageButton, true,
            [w, &pipeline] { exportStampImage(w, pipeline); });
    command(w, f, {f.previewMenu.backgroundItem}, f.backgroundPictureButton, true, [w] { chooseBackground(w); });
    command(w, f, {f.previewMenu.clearBackgroundItem}, f.clearBackgroundButton, true, [w] { clearBackground(w); });

    auto *hide = new QTimer(f.sizePreviewPanel);
    hide->setSingleShot(true);
    QObject::connect(hide, &QTimer::timeout, f.sizePreviewPanel, [&f] {
        f.sizePreviewPanel->hide();
        f.outputSizeEdit->setFocus();
    });
    command(w, f, {f.previewMenu.checkSizeItem}, f.checkSizeButton, false,
            [w, &f, &transfer, hide] { checkOutputSize(w, f, transfer, *hide); });

    // A right click opens the pop-up menu at the pointer; the background items only where a
    // background is drawn.
    f.preview->setContextMenuPolicy(Qt::CustomContextMenu);
    const PreviewMenuForm &menu = f.previewMenu;
    QObject::connect(f.preview, &QWidget::customContextMenuRequested, menu.menu, [w, &menu] {
        const bool backgrounds = w.doc.activeKind != StampKind::ClipStamp && w.doc.General.clipMode != ClipMode::WMF;
        menu.backgroundItem->setVisible(backgrounds);
        menu.clearBackgroundItem->setVisible(backgrounds);
        menu.menu->popup(QCursor::pos());
    });
}

void wireClipStamp(const EditingWiring &w, const OrvaneMainForm &f, ClipStampCommands &commands)
{
    QObject::connect(f.clip.importButton, &QPushButton::clicked, w.context, [w, &f, &commands] {
        if (const std::optional<QString> sideFile = commands.ImportClipStamp())
            f.clip.sideFileLabel->setText(*sideFile);
        w.host.refreshPreview();
    });
    QObject::connect(f.clip.clearButton, &QPushButton::clicked, w.context, [w, &commands] {
        if (const Status cleared = commands.ClearClipStamp(); !cleared)
            w.host.showFailure(cleared.error());
        w.host.refreshPreview();
    });
}

} // namespace orvane
