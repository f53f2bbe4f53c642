#include "protection/ui/DialogFilePasswordPrompt.h"

#include "protection/ui/TInPass.h"

namespace orvane {

bool DialogFilePasswordPrompt::ask(const QString &pathLowerCased, const QString &storedForm)
{
    TInPass prompt(m_ui, storedForm, pathLowerCased);
    return prompt.exec() == QDialog::Accepted;
}

} // namespace orvane
