#pragma once

#include "protection/ui/PasswordPromptDialog.h"

#include <QImage>

namespace orvane {

// The password check before a guarded act, centred on the main window: a transfer (with
// a thumbnail of the stamp), switching the transfer check off, releasing the name lock.
class Tcheckpass : public PasswordPromptDialog {
    Q_OBJECT

public:
    enum class Mode { Transfer = 1, ReleaseTransferCheck = 2, ReleaseNameLock = 3 };
    // The thumbnail's size.
    static constexpr int kImageSize = 57;

    // storedForm: the stamp password's (transfer and transfer check) or the name-lock
    // password's stored form. thumbnail: the stamp drawn into kImageSize square, shown in
    // transfer mode.
    Tcheckpass(UserInteraction &ui, Mode mode, QString storedForm, QWidget *parent, const QImage &thumbnail = QImage());
};

} // namespace orvane
