/*
 * Decides which settings file the program opens at start. A file named on the command line wins;
 * without one, the remembered ActiveFile is used only when DefaultStart is on.
 */
#include "shell/StartFile.h"

#include "output/CommandLine.h"
#include "platform/PreferenceStore.h"

namespace orvane {

QString commandLineFile(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return {};
    QString file = arguments.constFirst();
    // For example "work" becomes "work.ini", while "Work.INI" becomes "Work.INI.ini".
    if (!file.contains(QLatin1String(".ini")))
        file += QLatin1String(".ini");
    return file;
}

bool defaultStartOn(const PreferenceStore &preferences)
{
    return preferences.isOn(Preference::DefaultStart);
}

QString chooseStartFile(const QString &commandLineFile, const QString &programDir,
                        const PreferenceStore &preferences)
{
    if (!commandLineFile.isEmpty())
        return settingsFilePath(commandLineFile, programDir);
    if (!defaultStartOn(preferences))
        return {};
    return preferences.read(Preference::ActiveFile);
}

} // namespace orvane
