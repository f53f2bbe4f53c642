#include "platform/InputFile.h"

#include "platform/FileNames.h"
#include "platform/PathProblem.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Opens a regular file for reading. The type is checked before the open, so that a
// device is never opened, and again on the descriptor, in case the name changed between.
// A FIFO opened without O_NONBLOCK would wait for a writer.
Result<int> openRegularFile(const QString &path, qint64 &size)
{
    const Result<mode_t> type = fileType(path);
    if (!type)
        return type.error();
    if (!S_ISREG(*type))
        return Error::failed(notARegularFile(*type));
    int fd;
    do {
        fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Error::failed(systemReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const QString reason = notARegularFile(info.st_mode);
        ::close(fd);
        return Error::failed(reason);
    }
    size = info.st_size;
    return fd;
}

// Up to count bytes from the descriptor's position; fewer at the end of the file.
Result<QByteArray> readUpTo(int fd, qint64 count)
{
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Error::failed(systemReason(errno));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

} // namespace

Result<QByteArray> readRegularFile(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    const Result<int> opened = openRegularFile(path, size);
    if (!opened)
        return opened.error();
    const Descriptor fd(*opened);
    if (size > maxBytes)
        return Error::failed(tooLarge(maxBytes));
    // One byte more than allowed tells a file that grew since fstat.
    Result<QByteArray> bytes = readUpTo(fd.get(), std::min(size, maxBytes) + 1);
    if (bytes && bytes->size() > maxBytes)
        return Error::failed(tooLarge(maxBytes));
    return bytes;
}

Result<QByteArray> readFirstLine(const QString &path, qint64 maxBytes)
{
    qint64 size = 0;
    const Result<int> opened = openRegularFile(path, size);
    if (!opened)
        return opened.error();
    const Descriptor fd(*opened);
    // The line and its line end's first byte.
    const Result<QByteArray> head = readUpTo(fd.get(), maxBytes + 1);
    if (!head)
        return head.error();
    qsizetype end = 0;
    while (end < head->size() && head->at(end) != '\n' && head->at(end) != '\r')
        ++end;
    if (end > maxBytes)
        return Error::failed(QStringLiteral("最初の行が長すぎます (上限 %1 ﾊﾞｲﾄ)。").arg(maxBytes));
    return head->first(end);
}

} // namespace orvane
