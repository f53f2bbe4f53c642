#pragma once

#include "protection/ui/PasswordPromptDialog.h"

namespace orvane {

// The password prompt shown before something is opened, centred on the screen since it
// may come before the main window: a settings file's password while the file is read, or
// the start-up password before the main window is shown.
class TInPass : public PasswordPromptDialog {
    Q_OBJECT

public:
    enum class Mode { SettingsFile = 1, StartUp = 2 };

    // storedForm: the password's stored form; fileName: the file being read (settings-file
    // mode), shown lower-cased.
    TInPass(UserInteraction &ui, Mode mode, QString storedForm, const QString &fileName = QString());

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace orvane
