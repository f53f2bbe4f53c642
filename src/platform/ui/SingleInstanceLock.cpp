#include "platform/ui/SingleInstanceLock.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace orvane {
namespace {

constexpr int kWaitMs = 1000;

} // namespace

SingleInstanceLock::SingleInstanceLock(QString name, QObject *parent) : QObject(parent), m_name(std::move(name)) {}

SingleInstanceLock::~SingleInstanceLock() = default;

bool SingleInstanceLock::acquire()
{
    if (signalRunningInstance())
        return false;
    // Nobody answers under the name: whatever is left of it belongs to a crashed instance.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name))
        return !signalRunningInstance();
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
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    // Being reached is the request; nothing needs to be sent.
    socket.disconnectFromServer();
    return true;
}

} // namespace orvane
