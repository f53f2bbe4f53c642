#pragma once

#include "document/SettingsFile.h"

class QWidget;

namespace orvane {

class UserInteraction;

// Asks for a settings file's password with the prompt TInPass, shown modally.
class DialogFilePasswordPrompt final : public FilePasswordPrompt {
public:
    explicit DialogFilePasswordPrompt(UserInteraction &ui) : m_ui(ui) {}
    bool ask(const QString &pathLowerCased, const QString &storedForm) override;

private:
    UserInteraction &m_ui;
};

} // namespace orvane
