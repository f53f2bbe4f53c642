/*
 * Wraps a POSIX file descriptor opened with O_APPEND so that log lines can only be added at the
 * end. open creates the file when missing and refuses anything but a regular file. append either
 * writes all bytes or tries to cut the file back to its size before the call. The object owns its
 * descriptor: moves hand it over and leave -1 behind, and the destructor or close releases it
 * once.
 */
#include "platform/AppendOnlyFile.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

// Turns an errno code into an error whose text is the system's message in the local encoding.
Error systemError(int code)
{
    return Error::failed(QString::fromLocal8Bit(std::strerror(code)));
}

// A write beyond the process's file-size limit then fails with EFBIG instead of ending
// the program.
void keepRunningAtFileSizeLimit()
{
    // The static local's initialiser runs only once per process, so the signal disposition is set
    // on the first open only.
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

} // namespace

Result<AppendOnlyFile> AppendOnlyFile::open(const QString &path)
{
    keepRunningAtFileSizeLimit();
    const QByteArray name = QFile::encodeName(path);
    int descriptor;
    // An open interrupted by a signal is retried rather than reported.
    do {
        descriptor = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return systemError(errno);
    // The descriptor is wrapped before the checks below, so an early error return still closes it
    // through the destructor.
    AppendOnlyFile file(descriptor);
    // A pipe or a device under the log's name would block or swallow the lines.
    struct stat info {};
    if (::fstat(descriptor, &info) != 0)
        return systemError(errno);
    if (!S_ISREG(info.st_mode))
        return Error::failed(QStringLiteral("通常のファイルではありません。"));
    return file;
}

AppendOnlyFile::AppendOnlyFile(AppendOnlyFile &&other) noexcept : m_descriptor(other.m_descriptor)
{
    other.m_descriptor = -1;
}

AppendOnlyFile &AppendOnlyFile::operator=(AppendOnlyFile &&other) noexcept
{
    if (this != &other) {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = other.m_descriptor;
        other.m_descriptor = -1;
    }
    return *this;
}

AppendOnlyFile::~AppendOnlyFile()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Result<qint64> AppendOnlyFile::size() const
{
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0)
        return systemError(errno);
    return static_cast<qint64>(info.st_size);
}

Result<QByteArray> AppendOnlyFile::tail(int count) const
{
    const Result<qint64> length = size();
    if (!length)
        return length.error();
    // The read starts count bytes before the end, or at 0 when the file is shorter: length 10 and
    // count 2 read bytes 8 and 9, length 1 reads the single byte.
    const qint64 start = std::max<qint64>(0, *length - count);
    QByteArray bytes(static_cast<qsizetype>(*length - start), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        // pread reads at an explicit offset and leaves the descriptor's offset alone.
        const ssize_t n = ::pread(m_descriptor, bytes.data() + got, static_cast<size_t>(bytes.size() - got),
                                  static_cast<off_t>(start + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemError(errno);
        // End of file before the buffer is full means the file shrank meanwhile; the truncate
        // below keeps only the bytes read.
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

Status AppendOnlyFile::append(const QByteArray &bytes)
{
    // The size before writing is the point to cut back to when the write stops part way.
    const Result<qint64> before = size();
    if (!before)
        return before.error();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(m_descriptor, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write returning 0 bytes makes no progress, so it is reported as a full disk (ENOSPC)
        // instead of looping.
        if (n <= 0) {
            const int code = n < 0 ? errno : ENOSPC;
            if (written > 0) {
                // Cut back what made it, so the file keeps whole records. Should that fail
                // too, the next append repairs the line end.
                const int cut = ::ftruncate(m_descriptor, static_cast<off_t>(*before));
                Q_UNUSED(cut)
            }
            return systemError(code);
        }
        written += n;
    }
    return {};
}

Status AppendOnlyFile::close()
{
    // The member is cleared first so that the destructor never closes the same descriptor again.
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    // An interrupted close counts as success; any other failure is reported.
    if (::close(descriptor) != 0 && errno != EINTR)
        return systemError(errno);
    return {};
}

} // namespace orvane
