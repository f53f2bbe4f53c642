/*
 * Runs one headless export. runExport parses or takes an ExportRequest, and exportStamp builds a
 * clock and a document: loaded from the settings file (through the cache when one is given), or
 * fresh for the clock's day. exportFile then applies the request's overrides, draws the stamp and
 * writes it through replaceFile. A failure comes back as an Error, and runExport prints its
 * message and returns its exit code; on success it prints the load notices as warnings.
 */
#include "output/ExportCommand.h"

#include "dates/DateText.h"
#include "output/CommandLine.h"
#include "output/ExportSettings.h"
#include "output/OutputFormats.h"
#include "output/StampPicture.h"
#include "platform/Clock.h"
#include "platform/FileReplacement.h"
#include "platform/UniformRandom.h"
#include "render/ClipSideFile.h"
#include "render/Picture.h"
#include "render/RenderPipeline.h"

#include <QFileInfo>
#include <QTextStream>

#include <memory>

namespace orvane {
namespace {

// The clock of the export: the day and the time given, midnight of a given day, a given
// time today, else the system's.
std::unique_ptr<Clock> clockFor(const ExportRequest &request)
{
    // With neither --date nor --time the system clock runs; otherwise time is fixed: a date alone
    // gives its midnight, and a time alone gives that time on the current date.
    if (!request.date && !request.time)
        return std::make_unique<SystemClock>();
    return std::make_unique<FixedClock>(
        QDateTime(request.date.value_or(QDate::currentDate()), request.time.value_or(QTime(0, 0))));
}

// The stamp drawn as the request asks, written in its format straight into the file,
// which replaces an older one only once it is whole.
Status exportFile(const ExportRequest &request, StampDocument doc, const Clock &clock, DiskFlush flush)
{
    // The document is a copy, so these overrides never reach the caller's or a cached document.
    // Kind and mode are set before the date text and the pipeline read them.
    doc.activeKind = request.kind.value_or(doc.activeKind);
    if (request.mode)
        doc.General.clipMode = *request.mode;
    // The date line is rebuilt from the export clock plus --day-offset, so it follows --date and
    // --time.
    doc.DateStamp.Line02.setText(BuildDateTextWithOffset(clock.today(), request.dayOffset, doc.General.Nengo, MonthNames()));

    UniformRandom random;
    RenderPipeline pipeline(doc, clock, random);
    if (!request.picture.isEmpty()) {
        // The picture as an import takes it: fitted, and a bitmap in bitmap mode turned by
        // the clip stamp's own angle.
        const Result<Picture> taken = readPictureFile(request.picture);
        if (!taken)
            return taken.error();
        pipeline.showClipPicture(*taken);
        // Only a bitmap picture in bitmap mode is turned by the clip stamp's angle; a metafile
        // picture or metafile mode leaves it unturned.
        if (taken->bitmap() && doc.General.clipMode == ClipMode::BMP)
            pipeline.tiltClipStamp(doc.ClipStamp.common.BmpAngle);
    } else {
        if (doc.activeKind == StampKind::ClipStamp) {
            const QString sideFile = ClipSideFile(doc.CurrentFile, doc.General.clipMode);
            // This is checked before rendering, so a missing picture gives a message that names
            // its file.
            if (!QFileInfo::exists(sideFile))
                return Error::failed(QStringLiteral("the clip stamp's picture '%1' does not exist").arg(sideFile));
        }
        if (const Result<RenderResult> drawn = pipeline.RenderActiveStamp(); !drawn)
            return drawn.error();
    }
    const StampPicture picture(pipeline.previewImage(), pipeline.previewMetafile(), doc.General.clipMode, request.size);
    if (const Status written =
            replaceFile(request.file, [&](QIODevice &file) { return request.format->write(picture, file); }, flush);
        !written)
        return Error::failed(QStringLiteral("cannot write '%1': %2").arg(request.file, written.error().message));
    return {};
}

} // namespace

Result<QStringList> exportStamp(const ExportRequest &request, ExportSettingsCache *cache, DiskFlush flush)
{
    const std::unique_ptr<Clock> clock = clockFor(request);
    // Without a settings argument the export draws a fresh document for the clock's day and has no
    // notices.
    LoadedSettings settings{StampDocument(clock->today()), {}};
    if (!request.settings.isEmpty()) {
        Result<LoadedSettings> loaded = cache ? cache->load(request.settings, request.passwordFile, *clock)
                                              : loadExportSettings(request.settings, request.passwordFile, *clock);
        if (!loaded)
            return loaded.error();
        settings = std::move(*loaded);
    }
    if (const Status written = exportFile(request, std::move(settings.document), *clock, flush); !written)
        return written.error();
    return settings.notices;
}

int runExport(const ExportRequest &request, QTextStream &err)
{
    const Result<QStringList> done = exportStamp(request);
    if (!done) {
        err << "orvane: " << done.error().message << Qt::endl;
        // The error's own exit code is returned, so a failed read or write and wrong arguments end
        // with different statuses.
        return static_cast<int>(done.error().exitCode);
    }
    // Notices reach err only after a successful export; a failure prints its one line and no
    // warnings.
    for (const QString &notice : *done)
        err << "orvane: warning: " << notice << Qt::endl;
    return static_cast<int>(ExitCode::Success);
}

int runExport(const QStringList &args, QTextStream &err)
{
    const Result<ExportRequest> request = parseExportArguments(args);
    if (!request) {
        err << "orvane: " << request.error().message << Qt::endl;
        return static_cast<int>(request.error().exitCode);
    }
    return runExport(*request, err);
}

} // namespace orvane
