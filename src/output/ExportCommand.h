#pragma once

#include "document/StampDocument.h"
#include "platform/Result.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace orvane {

struct OutputFormat;

// What `orvane --export FILE [--kind K] [--format F] [--mode M] [--size N] [--date D]
// [--password-file P] [SETTINGS]` asks for. Without --kind and --mode the settings file's
// active tab and output format apply.
struct ExportRequest {
    QString file;
    std::optional<StampKind> kind;
    const OutputFormat *format = nullptr;
    std::optional<ClipMode> mode;
    std::optional<int> size;
    std::optional<QDate> date;
    QString settings;
    QString passwordFile;   // holds the settings file's password, which is never an argument
};

// The request, or why the arguments are wrong. args are the program's arguments after
// its name.
Result<ExportRequest> parseExportArguments(const QStringList &args);

// Draws the requested stamp headless and writes the file. Returns the exit code of the
// first failure (ExitCode), each failure one line on err.
int runExport(const QStringList &args, QTextStream &err);

// True when the arguments ask for the headless export.
bool isExportCommand(const QStringList &args);

} // namespace orvane
