#include "output/ExportCommand.h"

#include "dates/DateText.h"
#include "output/ExportSettings.h"
#include "output/OutputSize.h"
#include "output/TransferProducts.h"
#include "platform/Clock.h"
#include "platform/UniformRandom.h"
#include "render/Metafile.h"
#include "render/RenderPipeline.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace orvane {
namespace {

// The kinds whose renderers are built.
bool exportable(StampKind kind)
{
    return kind != StampKind::ClipStamp;
}

constexpr int kMaxOutputSize = 10000;

const QStringList &valuedOptions()
{
    static const QStringList options = {QStringLiteral("--export"), QStringLiteral("--kind"),
                                        QStringLiteral("--format"), QStringLiteral("--mode"),
                                        QStringLiteral("--size"),   QStringLiteral("--date"),
                                        QStringLiteral("--password-file")};
    return options;
}

std::optional<StampKind> kindNamed(const QString &name)
{
    if (name == QLatin1String("date"))
        return StampKind::DateStamp;
    if (name == QLatin1String("name"))
        return StampKind::NameStamp;
    if (name == QLatin1String("rect"))
        return StampKind::RectStamp;
    if (name == QLatin1String("clip"))
        return StampKind::ClipStamp;
    return std::nullopt;
}

std::optional<ExportFormat> formatNamed(const QString &name)
{
    const QString lower = name.toLower();
    if (lower == QLatin1String("bmp"))
        return ExportFormat::Bmp;
    if (lower == QLatin1String("emf"))
        return ExportFormat::Emf;
    if (lower == QLatin1String("png"))
        return ExportFormat::Png;
    return std::nullopt;
}

QString kindText(StampKind kind)
{
    switch (kind) {
    case StampKind::DateStamp: return QStringLiteral("date");
    case StampKind::NameStamp: return QStringLiteral("name");
    case StampKind::RectStamp: return QStringLiteral("rect");
    case StampKind::ClipStamp: break;
    }
    return QStringLiteral("clip");
}

// Applies one option's value to the request; the reason when the value is wrong.
std::optional<QString> apply(ExportRequest &request, const QString &option, const QString &value,
                             std::optional<ExportFormat> &format)
{
    if (option == QLatin1String("--export")) {
        request.file = value;
    } else if (option == QLatin1String("--kind")) {
        request.kind = kindNamed(value);
        if (!request.kind)
            return QStringLiteral("--kind must be date, name, rect or clip, not '%1'").arg(value);
    } else if (option == QLatin1String("--format")) {
        format = formatNamed(value);
        if (!format)
            return QStringLiteral("--format must be bmp, emf or png, not '%1'").arg(value);
    } else if (option == QLatin1String("--mode")) {
        if (value != QLatin1String("bmp") && value != QLatin1String("wmf"))
            return QStringLiteral("--mode must be bmp or wmf, not '%1'").arg(value);
        request.mode = value == QLatin1String("bmp") ? ClipMode::BMP : ClipMode::WMF;
    } else if (option == QLatin1String("--size")) {
        bool ok = false;
        const int size = value.toInt(&ok);
        if (!ok || size < 1 || size > kMaxOutputSize)
            return QStringLiteral("--size must be a whole number from 1 to %1, not '%2'").arg(kMaxOutputSize).arg(value);
        request.size = size;
    } else if (option == QLatin1String("--password-file")) {
        request.passwordFile = value;
    } else {
        const QDate date = QDate::fromString(value, Qt::ISODate);
        if (!date.isValid() || value.size() != 10)
            return QStringLiteral("--date must be a date as YYYY-MM-DD, not '%1'").arg(value);
        request.date = date;
    }
    return std::nullopt;
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The bytes of the export: what the window's export writes without a size, what the
// transfer produces at the size with one.
QByteArray exportBytes(const ExportRequest &request, const RenderPipeline &pipeline, ClipMode mode)
{
    const PreviewImage &preview = pipeline.previewImage();
    const Metafile &metafile = pipeline.previewMetafile();
    const QSize visible = preview.place.size();
    if (!request.size)
        return request.format == ExportFormat::Emf ? metafile.toEmf()
                                                   : encoded(preview.bitmap, request.format == ExportFormat::Bmp ? "BMP" : "PNG");
    const QSize output = OutputSizeFor(visible, *request.size);
    if (request.format == ExportFormat::Emf) {
        if (mode == ClipMode::WMF)
            return metafile.toEmf(output);
        const QImage stretched = MakeOutputImage(preview.bitmap, visible, output);
        Metafile picture(stretched.size());
        picture.append(record::Image{QRect(QPoint(0, 0), stretched.size()), stretched});
        return picture.toEmf();
    }
    const QImage image = mode == ClipMode::WMF ? MetafileToImage(metafile, output)
                                               : MakeOutputImage(preview.bitmap, visible, output);
    return encoded(image, request.format == ExportFormat::Bmp ? "BMP" : "PNG");
}

} // namespace

bool isExportCommand(const QStringList &args)
{
    return args.contains(QStringLiteral("--export"));
}

std::variant<ExportRequest, QString> parseExportArguments(const QStringList &args)
{
    ExportRequest request;
    std::optional<ExportFormat> format;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (valuedOptions().contains(arg)) {
            if (i + 1 >= args.size())
                return QStringLiteral("%1 needs a value").arg(arg);
            if (const auto problem = apply(request, arg, args.at(++i), format))
                return *problem;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(arg);
        } else if (!request.settings.isEmpty()) {
            return QStringLiteral("unexpected argument '%1' after the settings file").arg(arg);
        } else {
            request.settings = arg;
        }
    }
    if (request.file.isEmpty())
        return QStringLiteral("--export needs a file name");
    if (!format)
        format = formatNamed(QFileInfo(request.file).suffix());
    if (!format)
        return QStringLiteral("cannot tell the format of '%1' from its extension; use --format bmp, emf or png")
            .arg(request.file);
    request.format = *format;
    return request;
}

int runExport(const QStringList &args, QTextStream &err)
{
    const auto parsed = parseExportArguments(args);
    if (const auto *problem = std::get_if<QString>(&parsed)) {
        err << "orvane: " << *problem << Qt::endl;
        return 2;
    }
    const ExportRequest &request = std::get<ExportRequest>(parsed);
    std::unique_ptr<Clock> clock;
    if (request.date)
        clock = std::make_unique<FixedClock>(QDateTime(*request.date, QTime(0, 0)));
    else
        clock = std::make_unique<SystemClock>();

    StampDocument doc;
    if (!request.settings.isEmpty()) {
        if (const auto problem = loadExportSettings(doc, request.settings, request.passwordFile, *clock)) {
            err << "orvane: " << *problem << Qt::endl;
            return 1;
        }
    }
    const StampKind kind = request.kind.value_or(doc.activeKind);
    if (!exportable(kind)) {
        err << "orvane: the " << kindText(kind) << " stamp cannot be exported yet" << Qt::endl;
        return 2;
    }
    doc.activeKind = kind;
    if (request.mode)
        doc.General.clipMode = *request.mode;

    doc.DateStamp.Line02.setText(BuildDateText(clock->today(), doc.General.Nengo, MonthNames()));

    UniformRandom random;
    RenderPipeline pipeline(doc, *clock, random);
    try {
        pipeline.RenderActiveStamp();
    } catch (const RenderError &e) {
        err << "orvane: " << e.message() << Qt::endl;
        return 1;
    }
    const QByteArray bytes = exportBytes(request, pipeline, doc.General.clipMode);
    QFile file(request.file);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        err << "orvane: cannot write '" << request.file << "': "
            << (bytes.isEmpty() ? QStringLiteral("the picture could not be encoded") : file.errorString()) << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace orvane
