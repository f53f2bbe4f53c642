#pragma once

#include "document/StampDocument.h"
#include "platform/FileReplacement.h"
#include "platform/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

class QTextStream;

namespace orvane {

class ExportSettingsCache;
struct OutputFormat;

// What `orvane --export FILE [OPTION...] [SETTINGS]` asks for (parseCommandLine). Without
// --kind and --mode the settings file's active tab and output format apply.
struct ExportRequest {
    QString file;
    std::optional<StampKind> kind;
    const OutputFormat *format = nullptr;
    std::optional<ClipMode> mode;
    std::optional<int> size;
    std::optional<QDate> date;
    std::optional<QTime> time;
    int dayOffset = 0;      // days added to the date the date stamp shows
    QString settings;
    QString passwordFile;   // holds the settings file's password, which is never an argument
    QString picture;        // the clip stamp's picture in place of the settings file's
};

// Draws the requested stamp headless and writes the file, replacing an existing one only
// once the new one is whole. Returns the notices of the settings file's load (keys that
// took their defaults), one line each. With a cache, each settings file is loaded once.
// The file reaches the disk before the return, or later with flushFileSystems().
Result<QStringList> exportStamp(const ExportRequest &request, ExportSettingsCache *cache = nullptr,
                                DiskFlush flush = DiskFlush::Now);

// Runs one export: the notices as warnings and a failure as one line each on err. Returns
// the exit code (ExitCode).
int runExport(const ExportRequest &request, QTextStream &err);
// The same from the arguments after the program's name, which must ask for --export.
int runExport(const QStringList &args, QTextStream &err);

} // namespace orvane
