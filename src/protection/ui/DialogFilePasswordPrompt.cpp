/*
 * Shows the settings-file prompt modally and answers true only when it was accepted.
 */
#include "protection/ui/DialogFilePasswordPrompt.h"

#include "protection/ui/TInPass.h"

namespace orvane {

bool DialogFilePasswordPrompt::ask(const QString &pathLowerCased, const QString &storedForm)
{
    TInPass prompt(m_ui, TInPass::Mode::SettingsFile, storedForm, pathLowerCased);
    return prompt.exec() == QDialog::Accepted;
}

} // namespace orvane
