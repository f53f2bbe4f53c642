#include "shell/HelpTexts.h"

#include "InstalledTexts.h"

#include <QDir>
#include <QFileInfo>

namespace orvane {

QString helpTextPath(const QString &programDir, const QString &fileName)
{
    const QString beside = programDir + fileName;
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(programDir + QLatin1String(kInstalledTextsFromProgramDir) + QLatin1Char('/') + fileName);
    return QFileInfo::exists(installed) ? installed : beside;
}

} // namespace orvane
