#include "gui/MainWindowFixture.h"
#include "platform/ui/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane::test {
namespace {

QString uniqueName()
{
    return QStringLiteral("OrvaneTest-") + QUuid::createUuid().toString(QUuid::Id128);
}

class SingleInstance : public MainWindowTest {};

TEST_F(SingleInstance, ASecondStartRestoresAndRaisesTheFirstWindowAndEnds)
{
    const QString name = uniqueName();
    SingleInstanceLock first(name);
    ASSERT_TRUE(first.acquire());
    TOrvaneMain &window = start();
    QObject::connect(&first, &SingleInstanceLock::activationRequested, &window, &TOrvaneMain::bringToFront);
    window.showMinimized();
    QTRY_VERIFY(window.isMinimized());

    SingleInstanceLock second(name);
    EXPECT_FALSE(second.acquire());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isMinimized(), 2000);
    EXPECT_TRUE(window.isVisible());
}

TEST(SingleInstanceLock, HeldNameIsFreeAgainAfterTheHolderEnds)
{
    const QString name = uniqueName();
    {
        SingleInstanceLock first(name);
        ASSERT_TRUE(first.acquire());
    }
    SingleInstanceLock next(name);
    EXPECT_TRUE(next.acquire());
}

TEST(SingleInstanceLock, NameLeftByACrashedInstanceDoesNotBlockTheStart)
{
    // A crashed instance leaves its socket file behind with nobody listening.
    const QString name = uniqueName();
    QLocalServer probe;
    ASSERT_TRUE(probe.listen(name));
    const QByteArray path = QFile::encodeName(probe.fullServerName());
    probe.close();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<size_t>(path.size()), sizeof(address.sun_path));
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(path)));

    SingleInstanceLock lock(name);
    EXPECT_TRUE(lock.acquire());
    QSignalSpy activations(&lock, &SingleInstanceLock::activationRequested);
    SingleInstanceLock second(name);
    EXPECT_FALSE(second.acquire());
    EXPECT_TRUE(activations.wait(2000));
}

} // namespace
} // namespace orvane::test
