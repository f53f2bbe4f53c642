#include "output/ExportCommand.h"

#include "dates/DateText.h"
#include "output/ExportSettings.h"
#include "output/OutputFormats.h"
#include "output/StampPicture.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/RenderPipeline.h"
#include "render/StampKinds.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace orvane {
namespace {

constexpr int kMaxOutputSize = 10000;

const QStringList &valuedOptions()
{
    static const QStringList options = {QStringLiteral("--export"), QStringLiteral("--kind"),
                                        QStringLiteral("--format"), QStringLiteral("--mode"),
                                        QStringLiteral("--size"),   QStringLiteral("--date"),
                                        QStringLiteral("--password-file")};
    return options;
}

// The command-line names of the kinds, in tab order: "date, name, rect or clip", or of
// the kinds that are drawn.
QString kindNames(bool drawnOnly)
{
    QStringList names;
    for (const StampKindRow &row : stampKinds()) {
        if (!drawnOnly || row.render)
            names << QString::fromLatin1(row.commandName);
    }
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// Applies one option's value to the request; the reason when the value is wrong.
Status apply(ExportRequest &request, const QString &option, const QString &value)
{
    if (option == QLatin1String("--export")) {
        request.file = value;
    } else if (option == QLatin1String("--kind")) {
        request.kind = stampKindNamed(value);
        if (!request.kind)
            return Error::wrongArguments(QStringLiteral("--kind must be %1, not '%2'").arg(kindNames(false), value));
    } else if (option == QLatin1String("--format")) {
        request.format = outputFormatNamed(value);
        if (!request.format)
            return Error::wrongArguments(
                QStringLiteral("--format must be %1, not '%2'").arg(outputFormatNames(), value));
    } else if (option == QLatin1String("--mode")) {
        if (value != QLatin1String("bmp") && value != QLatin1String("wmf"))
            return Error::wrongArguments(QStringLiteral("--mode must be bmp or wmf, not '%1'").arg(value));
        request.mode = value == QLatin1String("bmp") ? ClipMode::BMP : ClipMode::WMF;
    } else if (option == QLatin1String("--size")) {
        bool ok = false;
        const int size = value.toInt(&ok);
        if (!ok || size < 1 || size > kMaxOutputSize)
            return Error::wrongArguments(
                QStringLiteral("--size must be a whole number from 1 to %1, not '%2'").arg(kMaxOutputSize).arg(value));
        request.size = size;
    } else if (option == QLatin1String("--password-file")) {
        request.passwordFile = value;
    } else {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (!date.isValid() || value.size() != 10)
            return Error::wrongArguments(QStringLiteral("--date must be a date as YYYY-MM-DD, not '%1'").arg(value));
        request.date = date;
    }
    return {};
}

// The stamp drawn as the request asks, written in its format.
Result<QByteArray> exportBytes(const ExportRequest &request, const Clock &clock)
{
    StampDocument doc(clock.today());
    if (!request.settings.isEmpty()) {
        if (const Status loaded = loadExportSettings(doc, request.settings, request.passwordFile, clock); !loaded)
            return loaded.error();
    }
    const StampKind kind = request.kind.value_or(doc.activeKind);
    const StampKindRow &row = stampKindRow(kind);
    if (!row.render) {
        return Error::wrongArguments(QStringLiteral("the %1 stamp has no drawing here; export a %2 stamp with --kind")
                                         .arg(QLatin1String(row.commandName), kindNames(true)));
    }
    doc.activeKind = kind;
    if (request.mode)
        doc.General.clipMode = *request.mode;
    doc.DateStamp.Line02.setText(BuildDateText(clock.today(), doc.General.Nengo, MonthNames()));

    UniformRandom random;
    RenderPipeline pipeline(doc, clock, random);
    if (const Result<RenderResult> drawn = pipeline.RenderActiveStamp(); !drawn)
        return drawn.error();
    return request.format->write(
        StampPicture(pipeline.previewImage(), pipeline.previewMetafile(), doc.General.clipMode, request.size));
}

Status writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return Error::failed(QStringLiteral("cannot write '%1': %2").arg(path, file.errorString()));
    return {};
}

Status runRequest(const QStringList &args)
{
    const Result<ExportRequest> request = parseExportArguments(args);
    if (!request)
        return request.error();
    std::unique_ptr<Clock> clock;
    if (request->date)
        clock = std::make_unique<FixedClock>(QDateTime(*request->date, QTime(0, 0)));
    else
        clock = std::make_unique<SystemClock>();
    const Result<QByteArray> bytes = exportBytes(*request, *clock);
    if (!bytes)
        return bytes.error();
    return writeFile(request->file, *bytes);
}

} // namespace

bool isExportCommand(const QStringList &args)
{
    return args.contains(QStringLiteral("--export"));
}

Result<ExportRequest> parseExportArguments(const QStringList &args)
{
    ExportRequest request;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (valuedOptions().contains(arg)) {
            if (i + 1 >= args.size())
                return Error::wrongArguments(QStringLiteral("%1 needs a value").arg(arg));
            if (const Status applied = apply(request, arg, args.at(++i)); !applied)
                return applied.error();
        } else if (arg.startsWith(QLatin1String("--"))) {
            return Error::wrongArguments(QStringLiteral("unknown option %1").arg(arg));
        } else if (!request.settings.isEmpty()) {
            return Error::wrongArguments(QStringLiteral("unexpected argument '%1' after the settings file").arg(arg));
        } else {
            request.settings = arg;
        }
    }
    if (request.file.isEmpty())
        return Error::wrongArguments(QStringLiteral("--export needs a file name"));
    if (!request.format)
        request.format = outputFormatNamed(QFileInfo(request.file).suffix());
    if (!request.format) {
        return Error::wrongArguments(
            QStringLiteral("cannot tell the format of '%1' from its extension; use --format %2")
                .arg(request.file, outputFormatNames()));
    }
    return request;
}

int runExport(const QStringList &args, QTextStream &err)
{
    const Status done = runRequest(args);
    if (done)
        return static_cast<int>(ExitCode::Success);
    err << "orvane: " << done.error().message << Qt::endl;
    return static_cast<int>(done.error().exitCode);
}

} // namespace orvane
