#include "output/BatchExport.h"

#include "output/CommandLine.h"
#include "output/ExportCommand.h"
#include "output/ExportSettings.h"
#include "output/JobLine.h"
#include "platform/FileNames.h"
#include "platform/PathProblem.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace orvane {
namespace {

// A longer line is a job no one meant; it is reported and skipped.
constexpr qint64 kMaxLineBytes = 64 * 1024;

// The next line of in without its line end; an Error for a line over the limit, which is
// skipped to its end. Nothing once in has ended.
std::optional<Result<QByteArray>> nextLine(QIODevice &in)
{
    QByteArray line = in.readLine(kMaxLineBytes + 2);
    if (line.isEmpty() && (in.atEnd() || !in.isReadable()))
        return std::nullopt;
    if (!line.endsWith('\n') && line.size() > kMaxLineBytes) {
        while (!in.atEnd() && !in.readLine(kMaxLineBytes).endsWith('\n')) {
        }
        return Result<QByteArray>(
            Error::wrongArguments(QStringLiteral("the line is longer than %1 bytes").arg(kMaxLineBytes)));
    }
    if (line.endsWith('\n'))
        line.chop(1);
    return Result<QByteArray>(std::move(line));
}

// The job of one line: none for a blank line or a comment.
std::optional<Result<ExportRequest>> jobOf(const Result<QByteArray> &line)
{
    if (!line)
        return Result<ExportRequest>(line.error());
    const Result<QStringList> args = splitJobLine(*line);
    if (!args)
        return Result<ExportRequest>(args.error());
    if (args->isEmpty())
        return std::nullopt;
    return parseExportArguments(*args);
}

} // namespace

int runBatch(QIODevice &in, QTextStream &err, bool progress)
{
    ExportSettingsCache settings;
    QElapsedTimer clock;
    clock.start();
    qint64 lineNumber = 0;
    qint64 done = 0;
    qint64 failed = 0;
    bool progressShown = false;
    while (const std::optional<Result<QByteArray>> line = nextLine(in)) {
        ++lineNumber;
        const std::optional<Result<ExportRequest>> job = jobOf(*line);
        if (!job)
            continue;
        const Result<QStringList> result = *job ? exportStamp(**job, &settings) : Result<QStringList>(job->error());
        if (progressShown)
            err << "\r\x1b[K";
        const QString prefix = QStringLiteral("orvane: line %1: ").arg(lineNumber);
        if (result) {
            for (const QString &notice : *result)
                err << prefix << "warning: " << notice << "\n";
            err << prefix << "wrote " << (*job)->file << "\n";
        } else {
            ++failed;
            err << prefix << result.error().message << "\n";
        }
        ++done;
        if (progress && clock.elapsed() > 1000) {
            err << "orvane: " << done << " done, " << failed << " failed" << Qt::flush;
            progressShown = true;
        }
    }
    if (progressShown)
        err << "\n";
    err.flush();
    return failed > 0 ? 1 : 0;
}

int runBatch(const QString &source, QTextStream &err, bool progress)
{
    QFile in;
    bool opened = false;
    if (source == QLatin1String("-")) {
        opened = in.open(stdin, QIODevice::ReadOnly);
    } else {
        const Result<mode_t> type = fileType(source);
        if (!type) {
            err << "orvane: cannot read the batch file '" << source << "': " << type.error().message << Qt::endl;
            return 1;
        }
        if (!S_ISREG(*type) && !S_ISFIFO(*type)) {
            err << "orvane: cannot read the batch file '" << source << "': " << notARegularFile(*type) << Qt::endl;
            return 1;
        }
        const int fd = ::open(encodeFileName(source).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) {
            err << "orvane: cannot read the batch file '" << source << "': " << systemReason(errno) << Qt::endl;
            return 1;
        }
        opened = in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    if (!opened) {
        err << "orvane: cannot read the batch file '" << source << "': " << in.errorString() << Qt::endl;
        return 1;
    }
    return runBatch(in, err, progress);
}

} // namespace orvane
