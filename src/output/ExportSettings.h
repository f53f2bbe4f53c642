#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"

#include <QString>

namespace orvane {

class Clock;

// Loads the settings file of a headless export into the document, rebuilding its date
// text for the clock's today. ".ini" is appended to the argument when it does not contain
// it, as for the window program's command line. A file with a per-file password opens
// only with the password held in passwordFile (never given on the command line).
Status loadExportSettings(StampDocument &doc, const QString &argument, const QString &passwordFile,
                          const Clock &clock);

} // namespace orvane
