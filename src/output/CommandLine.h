#pragma once

#include "output/ExportCommand.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>

namespace orvane {

// What the program is asked to do.
enum class ProgramAction { Window, Export, Batch, Help, Version };

// The command line, read: the window with a settings file, one headless export, a batch
// of exports, or the usage or the version.
struct CommandLine {
    ProgramAction action = ProgramAction::Window;
    QString settings;        // Window: the settings argument as given; empty = none
    ExportRequest request;   // Export
    QString batchSource;     // Batch: the file of jobs, "-" for standard input
};

// args: the arguments after the program's name. Every option that takes a value takes it
// as the next argument or after "="; "--" ends the options. Wrong arguments give an Error
// with ExitCode::WrongArguments.
Result<CommandLine> parseCommandLine(const QStringList &args);

// One export job: the options of --export, without --batch, --help or --version.
Result<ExportRequest> parseExportArguments(const QStringList &args);

// The command-line names of the stamp kinds: "date, name, rect or clip".
QString commandKindNames();

// What --help prints.
QString usageText();

// The file a settings argument names: ".ini" appended when the text does not contain it
// (exact case); an absolute name as it is; a relative one in the current folder when it is
// there, else in programDir (with its trailing separator).
QString settingsFilePath(const QString &argument, const QString &programDir);

} // namespace orvane
