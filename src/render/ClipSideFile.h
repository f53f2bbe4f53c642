#pragma once

#include "document/StampDocument.h"

#include <QString>

namespace orvane {

// The clip stamp's side file of a settings file, one per output format: the settings
// file's path with its extension replaced by ".smp" (bitmap) or ".smf" (metafile).
QString ClipSideFile(const QString &settingsFile, ClipMode mode);

// The side file used while there is no settings file: "orvane" in the program's folder.
QString ClipFallbackFile(const QString &programDir, ClipMode mode);

// The side file an import writes and the clear command deletes: the current settings
// file's for the current output format, or the fallback file without one.
QString CurrentClipSideFile(const StampDocument &doc);

} // namespace orvane
