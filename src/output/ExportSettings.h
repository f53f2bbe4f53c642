#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <utility>

namespace orvane {

class Clock;

// The settings of a headless export, loaded, with the notices the load gave (keys that
// took their defaults), one line each.
struct LoadedSettings {
    StampDocument document;
    QStringList notices;
};

// Loads the settings file that argument names (settingsFilePath, with the program's folder)
// into a document for the clock's today. A file with a per-file password opens only with
// the password on the first line of passwordFile (never given on the command line); a
// password file that is given is read even when the settings need none, so that a wrong
// one is told at once.
Result<LoadedSettings> loadExportSettings(const QString &argument, const QString &passwordFile, const Clock &clock);

// The settings files of a batch, each loaded once; safe to use from several threads.
class ExportSettingsCache {
public:
    Result<LoadedSettings> load(const QString &argument, const QString &passwordFile, const Clock &clock);

private:
    std::mutex m_mutex;
    std::map<std::pair<QString, QString>, Result<LoadedSettings>> m_loaded;
};

} // namespace orvane
