#pragma once

#include "document/StampDocument.h"

#include <QString>

#include <optional>

namespace orvane {

class Clock;

// The settings file a headless export names: ".ini" is appended when the name does not
// contain it, as for the window program's command line.
QString exportSettingsPath(const QString &argument);

// Loads the settings file of a headless export into the document, rebuilding its date
// text for the clock's today. A file with a per-file password opens only with the
// password held in passwordFile (never given on the command line). Nothing on success,
// else the one-line reason.
std::optional<QString> loadExportSettings(StampDocument &doc, const QString &argument,
                                          const QString &passwordFile, const Clock &clock);

} // namespace orvane
