#include "platform/ui/SingleInstanceLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace orvane {
namespace {

// How long a later start tries to reach the holder, which may still be starting.
constexpr int kWaitMs = 2000;

} // namespace

SingleInstanceLock::SingleInstanceLock(QString path, QObject *parent) : QObject(parent), m_path(std::move(path)) {}

SingleInstanceLock::~SingleInstanceLock() = default;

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
    // Holding the lock, whatever socket is under the name was left by a crashed instance.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path))
        return true;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            Q_EMIT activationRequested();
        }
    });
    return true;
}

bool SingleInstanceLock::signalRunningInstance()
{
    const QDeadlineTimer deadline(kWaitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(m_path);
        if (socket.waitForConnected(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)))) {
            // Being reached is the request; nothing needs to be sent.
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    return false;
}

} // namespace orvane
