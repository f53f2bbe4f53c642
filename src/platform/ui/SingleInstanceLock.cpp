#include "platform/ui/SingleInstanceLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane {
namespace {

// How long a later start tries to reach the holder, which may still be starting.
constexpr int kWaitMs = 2000;
constexpr int kRetryMs = 20;

// The socket address of path, or nothing when the path is too long for one.
std::optional<sockaddr_un> socketAddress(const QString &path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    return address;
}

int unixSocket(int flags)
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0);
}

} // namespace

SingleInstanceLock::SingleInstanceLock(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

SingleInstanceLock::~SingleInstanceLock()
{
    if (m_listener < 0)
        return;
    delete m_calls;
    ::close(m_listener);
    // Only the holder of the lock owns the name; without the lock another instance may own it.
    if (m_lock)
        QFile::remove(m_path);
}

QString SingleInstanceLock::userPath(const QString &name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(folder).filePath(QStringLiteral("%1-%2").arg(name).arg(::getuid()));
}

bool SingleInstanceLock::acquire()
{
    auto lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // A lock whose holder no longer runs is taken over at once.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) {
            signalRunningInstance();
            return false;
        }
        // No lock can be made here (the folder is missing or not writable): run without one
        // rather than not at all.
    } else {
        m_lock = std::move(lock);
    }
    listen();
    return true;
}

bool SingleInstanceLock::listen()
{
    const std::optional<sockaddr_un> address = socketAddress(m_path);
    if (!address)
        return false;
    // Holding the lock, whatever socket is under the name was left by a crashed instance.
    QFile::remove(m_path);
    const int listener = unixSocket(SOCK_NONBLOCK);
    if (listener < 0)
        return false;
    if (::bind(listener, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) != 0 ||
        ::chmod(address->sun_path, S_IRWXU) != 0 || ::listen(listener, SOMAXCONN) != 0) {
        ::close(listener);
        return false;
    }
    m_listener = listener;
    m_calls = new QSocketNotifier(listener, QSocketNotifier::Read, this);
    connect(m_calls, &QSocketNotifier::activated, this, &SingleInstanceLock::answerCallers);
    return true;
}

void SingleInstanceLock::answerCallers()
{
    // Being reached is the request; nothing is read or sent.
    int caller = -1;
    while ((caller = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        ::close(caller);
        Q_EMIT activationRequested();
    }
}

bool SingleInstanceLock::signalRunningInstance()
{
    const std::optional<sockaddr_un> address = socketAddress(m_path);
    if (!address)
        return false;
    const QDeadlineTimer deadline(kWaitMs);
    do {
        const int caller = unixSocket(0);
        if (caller < 0)
            return false;
        const bool reached =
            ::connect(caller, reinterpret_cast<const sockaddr *>(&*address), sizeof(*address)) == 0;
        ::close(caller);
        if (reached)
            return true;
        QThread::msleep(kRetryMs);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace orvane
