#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

class PreferenceStore;

// The settings file named on the command line: the first argument, with ".ini" appended
// when the text does not contain ".ini" (exact case); empty without arguments.
QString commandLineFile(const QStringList &arguments);

// Whether the program starts with the file of the last run (DefaultStart).
bool defaultStartOn(const PreferenceStore &preferences);

// The file the program starts with: the command-line file (an absolute path as it is, any
// other in the current folder when it is there, else in programDir), else the remembered ActiveFile when DefaultStart
// allows it. Empty = none.
QString chooseStartFile(const QString &commandLineFile, const QString &programDir,
                        const PreferenceStore &preferences);

} // namespace orvane
