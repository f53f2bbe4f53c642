/*
 * Turns the program's arguments into a CommandLine: parseCommandLine registers each row of
 * kOptions with a QCommandLineParser, then interpret picks one action. For an export,
 * readExportOptions checks each value into an ExportRequest and stops at the first wrong one with
 * an Error from wrong. Help and version win over every other option, export and batch exclude each
 * other, and export options without --export are refused. The --help text is built from the same
 * limits the checks use, and a settings argument is resolved here to a file path.
 */
#include "output/CommandLine.h"

#include "dates/DateText.h"
#include "output/OutputFormats.h"
#include "platform/FileNames.h"
#include "platform/PathProblem.h"
#include "render/StampKinds.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace orvane {
namespace {

// The upper bound of --size, used both by the check in readExportOptions and by the --help text,
// so the two always give the same limit.
constexpr int kMaxOutputSize = 10000;

// Every option, in the order --help lists them. Options without a value name are flags.
struct OptionRow {
    const char *name;
    const char *shortName;
    // Null makes the option a flag that takes no value; otherwise the option expects a value (see
    // optionOf).
    const char *valueName;
};

// parseCommandLine adds exactly these to the parser; any other option is reported as unknown.
constexpr std::array kOptions{
    OptionRow{"help", "h", nullptr},          OptionRow{"version", nullptr, nullptr},
    OptionRow{"export", nullptr, "FILE"},     OptionRow{"kind", nullptr, "KIND"},
    OptionRow{"format", nullptr, "FORMAT"},   OptionRow{"mode", nullptr, "MODE"},
    OptionRow{"size", nullptr, "N"},          OptionRow{"date", nullptr, "YYYY-MM-DD"},
    OptionRow{"time", nullptr, "HH:MM[:SS]"}, OptionRow{"day-offset", nullptr, "N"},
    OptionRow{"password-file", nullptr, "FILE"}, OptionRow{"picture", nullptr, "FILE"},
    OptionRow{"batch", nullptr, "FILE"},
};

// The options that shape one export.
constexpr std::array kExportOptions{"kind", "format", "mode", "size", "date", "time", "day-offset", "password-file",
                                     "picture"};

QString name(const char *text)
{
    return QString::fromLatin1(text);
}

// Every argument error goes through here, so each one carries the wrong-arguments exit code.
Error wrong(const QString &text)
{
    return Error::wrongArguments(text);
}

Result<StampKind> kindValue(const QString &value)
{
    // The value is lowered before the lookup, so the case the user typed does not matter.
    const std::optional<StampKind> kind = stampKindNamed(value.toLower());
    if (!kind)
        return wrong(QStringLiteral("--kind must be %1, not '%2'").arg(commandKindNames(), value));
    return *kind;
}

Result<ClipMode> modeValue(const QString &value)
{
    // Both names compare without regard to case, so BMP, bmp and Bmp all select bitmap mode.
    if (value.compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0)
        return ClipMode::BMP;
    if (value.compare(QLatin1String("wmf"), Qt::CaseInsensitive) == 0)
        return ClipMode::WMF;
    return wrong(QStringLiteral("--mode must be bmp or wmf, not '%1'").arg(value));
}

// A whole number within [min, max], written in ASCII digits with an optional sign.
std::optional<int> wholeNumber(const QString &value, int min, int max)
{
    // At most six digits keeps toInt far from int overflow, so the range check sees the true
    // value; the pattern also rejects spaces, letters and empty text. Example: "+0042" passes and
    // becomes 42, while "1234567" fails before any conversion.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    if (!digits.match(value).hasMatch())
        return std::nullopt;
    const int number = value.toInt();
    return number >= min && number <= max ? std::optional(number) : std::nullopt;
}

Result<QDate> dateValue(const QString &value)
{
    // The year, month and day must match the pattern; an impossible day such as month 13 gives an
    // invalid date and so the error.
    const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return wrong(QStringLiteral("--date must be a date as YYYY-MM-DD, not '%1'").arg(value));
    return date;
}

Result<QTime> timeValue(const QString &value)
{
    static const QRegularExpression form(QStringLiteral("^([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$"));
    const QRegularExpressionMatch match = form.match(value);
    // Seconds are optional: when group 3 did not match, captured(3) is empty and toInt gives 0, so
    // "09:30" becomes 09:30:00.
    const QTime time = match.hasMatch() ? QTime(match.captured(1).toInt(), match.captured(2).toInt(),
                                                match.captured(3).toInt())
                                        : QTime();
    // QTime rejects hours above 23 and minutes or seconds above 59, so "24:00" matches the pattern
    // but still fails here.
    if (!time.isValid())
        return wrong(QStringLiteral("--time must be a time of day as HH:MM or HH:MM:SS, not '%1'").arg(value));
    return time;
}

// Reads the export options into the request.
Status readExportOptions(const QCommandLineParser &parser, ExportRequest &request)
{
    request.file = parser.value(QStringLiteral("export"));
    // interpret calls this only when --export is set, but its value can still be empty, as with
    // --export=.
    if (request.file.isEmpty())
        return wrong(QStringLiteral("--export needs a file name"));
    // --kind is read before --picture, because the --picture check below depends on it.
    if (parser.isSet(QStringLiteral("kind"))) {
        const Result<StampKind> kind = kindValue(parser.value(QStringLiteral("kind")));
        if (!kind)
            return kind.error();
        request.kind = *kind;
    }
    const QString format = parser.value(QStringLiteral("format"));
    // Without --format, the file's suffix names the format, so "out.png" is looked up as "png"; a
    // given --format is never replaced by the suffix.
    request.format = outputFormatNamed(parser.isSet(QStringLiteral("format")) ? format : QFileInfo(request.file).suffix());
    // There are two messages: a bad --format value is reported as typed, and a bad suffix asks the
    // user to add --format.
    if (!request.format && parser.isSet(QStringLiteral("format")))
        return wrong(QStringLiteral("--format must be %1, not '%2'").arg(outputFormatNames(), format));
    if (!request.format) {
        return wrong(QStringLiteral("cannot tell the format of '%1' from its extension; use --format %2")
                         .arg(request.file, outputFormatNames()));
    }
    if (parser.isSet(QStringLiteral("mode"))) {
        const Result<ClipMode> mode = modeValue(parser.value(QStringLiteral("mode")));
        if (!mode)
            return mode.error();
        request.mode = *mode;
    }
    if (parser.isSet(QStringLiteral("size"))) {
        const QString value = parser.value(QStringLiteral("size"));
        request.size = wholeNumber(value, 1, kMaxOutputSize);
        if (!request.size)
            return wrong(QStringLiteral("--size must be a whole number from 1 to %1, not '%2'").arg(kMaxOutputSize).arg(value));
    }
    if (parser.isSet(QStringLiteral("date"))) {
        const Result<QDate> date = dateValue(parser.value(QStringLiteral("date")));
        if (!date)
            return date.error();
        request.date = *date;
    }
    if (parser.isSet(QStringLiteral("time"))) {
        const Result<QTime> time = timeValue(parser.value(QStringLiteral("time")));
        if (!time)
            return time.error();
        request.time = *time;
    }
    if (parser.isSet(QStringLiteral("day-offset"))) {
        const QString value = parser.value(QStringLiteral("day-offset"));
        // The bounds are kMinDayOffset and kMaxDayOffset, the same ones the --help text prints.
        const std::optional<int> offset = wholeNumber(value, kMinDayOffset, kMaxDayOffset);
        if (!offset) {
            return wrong(QStringLiteral("--day-offset must be a whole number from %1 to %2, not '%3'")
                             .arg(kMinDayOffset)
                             .arg(kMaxDayOffset)
                             .arg(value));
        }
        request.dayOffset = *offset;
    }
    if (parser.isSet(QStringLiteral("password-file"))) {
        // Only the file's name is kept; the password itself is read during loading.
        request.passwordFile = parser.value(QStringLiteral("password-file"));
        if (request.passwordFile.isEmpty())
            return wrong(QStringLiteral("--password-file needs a file name"));
    }
    // This is read even when the option is unset, which leaves an empty name meaning no
    // replacement picture.
    request.picture = parser.value(QStringLiteral("picture"));
    // Only an explicit --kind clip counts: a settings file whose active tab is the clip stamp
    // still needs --kind clip beside --picture.
    const bool clip = request.kind == StampKind::ClipStamp;
    if (parser.isSet(QStringLiteral("picture")) && !clip)
        return wrong(QStringLiteral("--picture draws the clip stamp; add --kind clip"));
    if (parser.isSet(QStringLiteral("picture")) && request.picture.isEmpty())
        return wrong(QStringLiteral("--picture needs a file name"));
    return {};
}

// The first export option given, or none.
std::optional<QString> exportOptionGiven(const QCommandLineParser &parser)
{
    // The walk follows kExportOptions' fixed order, not the order typed: with --size 5 --kind date
    // and no --export, the error names --kind.
    for (const char *option : kExportOptions) {
        if (parser.isSet(name(option)))
            return QStringLiteral("--") + name(option);
    }
    return std::nullopt;
}

Result<CommandLine> interpret(const QCommandLineParser &parser)
{
    CommandLine line;
    const QStringList positional = parser.positionalArguments();
    // At most one positional argument is allowed, the settings file; a second one is named in the
    // error.
    if (positional.size() > 1)
        return wrong(QStringLiteral("unexpected argument '%1' after the settings file").arg(positional.at(1)));
    if (!positional.isEmpty() && positional.constFirst().isEmpty())
        return wrong(QStringLiteral("the settings file name is empty"));
    line.settings = positional.value(0);

    const bool exporting = parser.isSet(QStringLiteral("export"));
    const bool batch = parser.isSet(QStringLiteral("batch"));
    // These are checked first, so --help or --version wins over any other option, even a
    // conflicting pair such as --export with --batch, and nothing else is validated.
    if (parser.isSet(QStringLiteral("help"))) {
        line.action = ProgramAction::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        line.action = ProgramAction::Version;
    } else if (exporting && batch) {
        return wrong(QStringLiteral("--export and --batch do not go together: a batch gives --export on each line"));
    } else if (batch) {
        line.action = ProgramAction::Batch;
        line.batchSource = parser.value(QStringLiteral("batch"));
        if (line.batchSource.isEmpty())
            return wrong(QStringLiteral("--batch needs a file name, or - for standard input"));
        if (const auto option = exportOptionGiven(parser))
            return wrong(QStringLiteral("%1 goes on the lines of the batch, not beside --batch").arg(*option));
        // A batch supplies settings on each line, so a positional settings file beside --batch is
        // refused.
        if (!line.settings.isEmpty())
            return wrong(QStringLiteral("a settings file goes on the lines of the batch, not beside --batch"));
    } else if (exporting) {
        line.action = ProgramAction::Export;
        if (const Status read = readExportOptions(parser, line.request); !read)
            return read.error();
        line.request.settings = line.settings;
        // A clip export draws either --picture or the settings file's picture; with neither of
        // them there is nothing to draw.
        if (line.request.kind == StampKind::ClipStamp && line.request.picture.isEmpty() && line.settings.isEmpty())
            return wrong(QStringLiteral("--kind clip draws a settings file's picture: name SETTINGS, or --picture FILE"));
    } else if (const auto option = exportOptionGiven(parser)) {
        return wrong(QStringLiteral("%1 needs --export").arg(*option));
    }
    return line;
}

QCommandLineOption optionOf(const OptionRow &row)
{
    QStringList names;
    if (row.shortName)
        names << name(row.shortName);
    names << name(row.name);
    // A value name makes the option expect a value. The description stays empty because usageText
    // writes the help itself.
    return row.valueName ? QCommandLineOption(names, QString(), name(row.valueName)) : QCommandLineOption(names);
}

} // namespace

Result<CommandLine> parseCommandLine(const QStringList &args)
{
    QCommandLineParser parser;
    for (const OptionRow &row : kOptions)
        parser.addOption(optionOf(row));
    // QCommandLineParser takes the first element as the program name, and args lack one, so a name
    // is prepended.
    if (!parser.parse(QStringList{QStringLiteral("orvane")} + args)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            const QString option = parser.unknownOptionNames().constFirst();
            // A one-letter name gets "-" and a longer one "--": "x" is reported as '-x' and "sise"
            // as '--sise'.
            return wrong(QStringLiteral("unknown option '%1%2'").arg(QLatin1String(option.size() == 1 ? "-" : "--"), option));
        }
        // Other parse errors, such as a missing value, use Qt's text with its final period
        // removed, to match this file's messages.
        return wrong(parser.errorText().remove(QRegularExpression(QStringLiteral("\\.$"))));
    }
    return interpret(parser);
}

Result<ExportRequest> parseExportArguments(const QStringList &args)
{
    const Result<CommandLine> line = parseCommandLine(args);
    if (!line)
        return line.error();
    // A batch line must be an export; it goes through the same parser, so batch jobs accept
    // exactly the options of --export.
    if (line->action != ProgramAction::Export)
        return wrong(QStringLiteral("a job needs --export FILE, and neither --batch, --help nor --version"));
    return line->request;
}

QString commandKindNames()
{
    QStringList names;
    for (const StampKindRow &row : stampKinds())
        names << name(row.commandName);
    // The last name is taken off before joining: with names a, b, c and d the result is "a, b, c
    // or d".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

QString usageText()
{
    // The chained arg calls fill the placeholders in order: the two-string arg fills %1 and %2,
    // then each int arg fills the lowest number left, %3, %4 and %5.
    return QStringLiteral(
               "Usage: orvane [SETTINGS]\n"
               "       orvane --export FILE [OPTION...] [SETTINGS]\n"
               "       orvane --batch FILE|-\n"
               "       orvane --help | -h | --version\n"
               "\n"
               "Designs electronic seal impressions and transfers them to the clipboard. Without\n"
               "--export or --batch the window opens, with the settings file SETTINGS when given\n"
               "(\".ini\" is appended when the name lacks it; a relative name is looked up in the\n"
               "current folder, then in the program's folder).\n"
               "\n"
               "  -h, --help              print this summary and exit\n"
               "      --version           print the version and exit\n"
               "      --export FILE       draw the stamp headless and write it to FILE\n"
               "      --kind KIND         the stamp to draw: %1\n"
               "      --format FORMAT     %2; default: FILE's extension\n"
               "      --mode MODE         bmp or wmf: the stamp as a bitmap or as a metafile\n"
               "      --size N            the output size in pixels, 1 to %3\n"
               "      --date YYYY-MM-DD   the day the date stamp shows, instead of today\n"
               "      --time HH:MM[:SS]   the time of day, instead of now (00:00:00 with --date)\n"
               "      --day-offset N      days added to the date, %4 to %5\n"
               "      --password-file P   the settings file's password: the first line of P (UTF-8)\n"
               "      --picture FILE      with --kind clip: FILE drawn as if imported, not SETTINGS' picture\n"
               "      --batch FILE|-      export jobs, one a line with the options of --export\n"
               "\n"
               "An option's value follows it as the next argument or after \"=\". --kind, --format\n"
               "and --mode take their values in any case. Exit status: 0 done, 1 a file could not\n"
               "be read or written (in a batch: a job failed), 2 wrong arguments.\n")
        .arg(commandKindNames(), outputFormatNames())
        .arg(kMaxOutputSize)
        .arg(kMinDayOffset)
        .arg(kMaxDayOffset);
}

QString settingsFilePath(const QString &argument, const QString &programDir)
{
    if (argument.isEmpty())
        return {};
    QString file = argument;
    // Only a name without ".ini" anywhere in it gets the suffix: "stamp" becomes "stamp.ini",
    // while "stamp.ini" and "my.ini.bak" stay as they are.
    if (!file.contains(QLatin1String(".ini")))
        file += QLatin1String(".ini");
    if (QDir::isAbsolutePath(file))
        return file;
    const QString here = QDir::cleanPath(currentFolder() + QLatin1Char('/') + file);
    // The current folder wins when the file exists there; otherwise the name is joined to
    // programDir without any check, so a missing file surfaces later, when the path is used.
    return pathExists(here) ? here : programDir + file;
}

} // namespace orvane
