#include "output/BatchExport.h"

#include "output/CommandLine.h"
#include "output/ExportCommand.h"
#include "output/ExportSettings.h"
#include "output/JobLine.h"
#include "platform/FileNames.h"
#include "platform/FileReplacement.h"
#include "platform/PathProblem.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace orvane {
namespace {

// A longer line is a job no one meant; it is reported and skipped.
constexpr qint64 kMaxLineBytes = qint64{64} * 1024;
// Jobs handed to each thread between two reports: enough to keep every core busy, few
// enough that results and progress appear as the batch goes.
constexpr int kJobsPerThread = 16;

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

// One line's job and, once run, its result.
struct BatchJob {
    qint64 lineNumber = 0;
    Result<ExportRequest> request;
    std::optional<Result<QStringList>> result;
};

// The jobs of a batch in runs that may go in parallel: a run ends before a job that
// writes a file an earlier job of the run writes, so that the later line still wins.
class JobReader {
public:
    explicit JobReader(QIODevice &in) : m_in(in) {}

    // The next run of at most limit jobs; empty at the end of the input.
    QList<BatchJob> nextRun(qsizetype limit)
    {
        QList<BatchJob> run;
        QSet<QString> outputs;
        while (run.size() < limit) {
            if (!m_held) {
                m_held = readJob();
                if (!m_held)
                    break;
            }
            if (m_held->request) {
                const QString output = QDir::cleanPath(QFileInfo(m_held->request->file).absoluteFilePath());
                if (outputs.contains(output))
                    break;
                outputs.insert(output);
            } else {
                m_held->result = Result<QStringList>(m_held->request.error());
            }
            run.append(std::move(*m_held));
            m_held.reset();
        }
        return run;
    }

private:
    // The job of the next line that has one; none at the end of the input.
    std::optional<BatchJob> readJob()
    {
        while (const std::optional<Result<QByteArray>> line = nextLine(m_in)) {
            ++m_lineNumber;
            if (std::optional<Result<ExportRequest>> job = jobOf(*line))
                return BatchJob{m_lineNumber, std::move(*job), std::nullopt};
        }
        return std::nullopt;
    }

    QIODevice &m_in;
    qint64 m_lineNumber = 0;
    std::optional<BatchJob> m_held;
};

// Runs the jobs that have no result yet on the pool's threads. The run's end is awaited
// here rather than by the pool's waitForDone(), which would end its threads: they keep
// their fonts and drawn pictures from one run to the next.
void runJobs(QList<BatchJob> &jobs, QThreadPool &pool, ExportSettingsCache &settings)
{
    std::atomic<qsizetype> next = 0;
    const int workers = static_cast<int>(std::min<qsizetype>(pool.maxThreadCount(), jobs.size()));
    std::mutex mutex;
    std::condition_variable finished;
    int running = workers;
    for (int w = 0; w < workers; ++w) {
        pool.start([&] {
            for (qsizetype i = next++; i < jobs.size(); i = next++) {
                if (!jobs[i].result)
                    jobs[i].result = exportStamp(*jobs[i].request, &settings, DiskFlush::Later);
            }
            const std::lock_guard lock(mutex);
            if (--running == 0)
                finished.notify_one();
        });
    }
    std::unique_lock lock(mutex);
    finished.wait(lock, [&] { return running == 0; });
}

} // namespace

int runBatch(QIODevice &in, QTextStream &err, bool progress)
{
    ExportSettingsCache settings;
    QThreadPool pool;
    pool.setExpiryTimeout(-1);   // the threads keep their fonts for the whole batch
    const qsizetype runLength = qsizetype(kJobsPerThread) * pool.maxThreadCount();
    JobReader reader(in);
    QElapsedTimer clock;
    clock.start();
    qint64 done = 0;
    qint64 failed = 0;
    bool progressShown = false;
    QSet<QString> folders;   // of the pictures written, flushed to the disk once at the end
    for (QList<BatchJob> jobs = reader.nextRun(runLength); !jobs.isEmpty(); jobs = reader.nextRun(runLength)) {
        runJobs(jobs, pool, settings);
        if (progressShown)
            err << "\r\x1b[K";
        for (const BatchJob &job : jobs) {
            const QString prefix = QStringLiteral("orvane: line %1: ").arg(job.lineNumber);
            if (*job.result) {
                for (const QString &notice : **job.result)
                    err << prefix << "warning: " << notice << "\n";
                err << prefix << "wrote " << job.request->file << "\n";
                folders.insert(QFileInfo(job.request->file).absolutePath());
            } else {
                ++failed;
                err << prefix << job.result->error().message << "\n";
            }
        }
        done += jobs.size();
        if (progress && clock.elapsed() > 1000) {
            err << "orvane: " << done << " done, " << failed << " failed" << Qt::flush;
            progressShown = true;
        }
    }
    if (progressShown)
        err << "\n";
    if (const Status flushed = flushFileSystems(folders.values()); !flushed) {
        err << "orvane: the pictures written may not have reached the disk: " << flushed.error().message << "\n";
        ++failed;
    }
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
