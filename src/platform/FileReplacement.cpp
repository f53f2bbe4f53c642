#include "platform/FileReplacement.h"

#include "platform/FileNames.h"
#include "platform/PathProblem.h"

#include <QBuffer>
#include <QIODevice>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {
namespace {

// A write beyond the process's file-size limit fails with EFBIG instead of ending the
// program.
void keepRunningAtFileSizeLimit()
{
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

Error systemError(int errorNumber)
{
    return Error::failed(systemReason(errorNumber));
}

// The file a save replaces: the end of a chain of symbolic links, or the name itself.
QByteArray targetName(const QByteArray &name)
{
    char resolved[PATH_MAX];
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && S_ISLNK(info.st_mode) && ::realpath(name.constData(), resolved))
        return QByteArray(resolved);
    return name;
}

Status writeAll(int fd, QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + written, static_cast<size_t>(bytes.size() - written),
                                   static_cast<off_t>(written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return systemError(n < 0 ? errno : ENOSPC);
        written += n;
    }
    return {};
}

// Ends the writing of a file: flushed to the disk when asked and closed, the first
// failure (the write's own included) is the result.
Status finishFile(int fd, Status done, DiskFlush flush)
{
    if (done && flush == DiskFlush::Now && ::fsync(fd) != 0)
        done = systemError(errno);
    if (::close(fd) != 0 && errno != EINTR && done)
        done = systemError(errno);
    return done;
}

// A new file beside the target, named after it, created with the permissions a new file
// gets (the umask applies); -1 with errno when none can be made.
int createBeside(const QByteArray &target, QByteArray &name)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray base = target.mid(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target.left(slash + 1) + '.' + base + '.' +
               QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// A device writing to a file descriptor, which keeps the system's reason of a failed
// write. Small writes (an encoder's chunk headers and checksums) are gathered into one
// system call of up to kBufferBytes; flushPending() writes what is held back.
class DescriptorDevice final : public QIODevice {
public:
    explicit DescriptorDevice(int fd) : m_fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        m_pending.reserve(kBufferBytes);
    }

    int failure() const { return m_errno; }

    bool flushPending()
    {
        const bool done = writeThrough(m_pending.constData(), m_pending.size());
        m_pending.clear();
        return done;
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_pending.size() + size > kBufferBytes && !flushPending())
            return -1;
        if (size >= kBufferBytes)
            return writeThrough(data, size) ? size : -1;
        m_pending.append(data, size);
        return size;
    }

private:
    static constexpr qsizetype kBufferBytes = qsizetype{64} * 1024;

    bool writeThrough(const char *data, qint64 size)
    {
        if (m_errno != 0)
            return false;
        qint64 written = 0;
        while (written < size) {
            const ssize_t n = ::write(m_fd, data + written, static_cast<size_t>(size - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                m_errno = n < 0 ? errno : ENOSPC;
                setErrorString(systemReason(m_errno));
                return false;
            }
            written += n;
        }
        return true;
    }

    int m_fd;
    int m_errno = 0;
    QByteArray m_pending;
};

// The contents written into the file descriptor given.
using FdWriter = std::function<Status(int fd)>;

Status writeThroughNewFile(int fd, const QByteArray &temporary, const QByteArray &target,
                           const struct stat *previous, const FdWriter &write, DiskFlush flush)
{
    Status done = write(fd);
    if (done && previous) {
        // The owner first: changing it may clear the set-id bits that the mode then restores.
        // Only the system's administrator may give a file away; otherwise it stays the user's.
        const int owned = ::fchown(fd, previous->st_uid, previous->st_gid);
        Q_UNUSED(owned)
        if (::fchmod(fd, previous->st_mode & 07777) != 0)
            done = systemError(errno);
    }
    done = finishFile(fd, std::move(done), flush);
    if (done && ::rename(temporary.constData(), target.constData()) != 0)
        done = systemError(errno);
    if (!done)
        ::unlink(temporary.constData());
    return done;
}

// Writes the file in place, creating it when it is missing. Its room is reserved first, so
// that a full disk is found before any byte of the old contents is overwritten.
Status writeInPlace(const QByteArray &target, bool exists, QByteArrayView bytes, DiskFlush flush)
{
    const int create = exists ? 0 : O_CREAT | O_EXCL;
    int fd;
    do {
        fd = ::open(target.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == ENOENT && !exists)
        return Error::failed(QStringLiteral("保存先のﾌｫﾙﾀﾞがありません。"));
    if (fd < 0)
        return systemError(errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Error::failed(notARegularFile(info.st_mode));
    }
    Status done;
    if (!bytes.isEmpty()) {
        const int reserved = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            done = systemError(reserved);
    }
    if (done)
        done = writeAll(fd, bytes);
    if (done && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        done = systemError(errno);
    done = finishFile(fd, std::move(done), flush);
    if (!done && !exists)
        ::unlink(target.constData());
    return done;
}

// Replaces the file at path: through a new file beside it written by write, else by
// writeInPlace(target, exists).
Status replace(const QString &path, DiskFlush flush, const FdWriter &write,
               const std::function<Status(const QByteArray &target, bool exists)> &inPlace)
{
    keepRunningAtFileSizeLimit();
    const QByteArray target = targetName(encodeFileName(path));
    struct stat previous {};
    const bool exists = ::stat(target.constData(), &previous) == 0;
    if (exists && !S_ISREG(previous.st_mode))
        return Error::failed(notARegularFile(previous.st_mode));
    if (!exists && errno != ENOENT)
        return systemError(errno);

    QByteArray temporary;
    const int fd = createBeside(target, temporary);
    if (fd >= 0)
        return writeThroughNewFile(fd, temporary, target, exists ? &previous : nullptr, write, flush);
    return inPlace(target, exists);
}

} // namespace

Status replaceFile(const QString &path, QByteArrayView bytes, DiskFlush flush)
{
    return replace(
        path, flush, [bytes](int fd) { return writeAll(fd, bytes); },
        [bytes, flush](const QByteArray &target, bool exists) { return writeInPlace(target, exists, bytes, flush); });
}

Status replaceFile(const QString &path, const ContentWriter &write, DiskFlush flush)
{
    const auto intoFile = [&write](int fd) -> Status {
        DescriptorDevice file(fd);
        const Status written = write(file);
        file.flushPending();
        // A failed write of the file is told by the system's reason, whatever the writer saw.
        if (file.failure() != 0)
            return systemError(file.failure());
        return written;
    };
    const auto gatheredInPlace = [&write, flush](const QByteArray &target, bool exists) -> Status {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (const Status written = write(buffer); !written)
            return written;
        return writeInPlace(target, exists, bytes, flush);
    };
    return replace(path, flush, intoFile, gatheredInPlace);
}

Status flushFileSystems(const QStringList &paths)
{
    QSet<dev_t> flushed;
    for (const QString &path : paths) {
        const QByteArray name = encodeFileName(path);
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd < 0)
            return systemError(errno);
        struct stat info {};
        Status done;
        if (::fstat(fd, &info) != 0 || (!flushed.contains(info.st_dev) && ::syncfs(fd) != 0))
            done = systemError(errno);
        flushed.insert(info.st_dev);
        ::close(fd);
        if (!done)
            return done;
    }
    return {};
}

} // namespace orvane
