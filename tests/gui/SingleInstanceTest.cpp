/*
 * Checks that one name lets only one instance run. The first SingleInstanceLock to acquire a name
 * holds it; a later acquire on the same name fails and makes the holder emit activationRequested.
 * The name is free again once its holder is destroyed, or when a lock file and socket were left by
 * a process that is gone. userPath places each name in the current user's runtime folder, tagged
 * with the user id.
 */
#include "gui/MainWindowFixture.h"
#include "platform/ui/SingleInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane::test {
namespace {

// A path of its own in the test's runtime folder.
QString uniqueName()
{
    // A fresh UUID per call keeps tests from sharing a lock or socket with each other or with a
    // running program.
    return SingleInstanceLock::userPath(QStringLiteral("OrvaneTest-") + QUuid::createUuid().toString(QUuid::Id128));
}

class SingleInstance : public MainWindowTest {};

TEST_F(SingleInstance, ASecondStartRestoresAndRaisesTheFirstWindowAndEnds)
{
    const QString name = uniqueName();
    SingleInstanceLock first(name);
    ASSERT_TRUE(first.acquire());
    TOrvaneMain &window = start();
    // The holder's activation request is wired to bringToFront, so the failed second acquire
    // restores the minimised window.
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
        // The lock is released when first leaves this scope.
        SingleInstanceLock first(name);
        ASSERT_TRUE(first.acquire());
    }
    SingleInstanceLock next(name);
    EXPECT_TRUE(next.acquire());
}

TEST(SingleInstanceLock, NameLeftByACrashedInstanceDoesNotBlockTheStart)
{
    // A crashed instance leaves its lock, naming a process that no longer runs, and its
    // socket file with nobody listening.
    const QString name = uniqueName();
    {
        QFile lock(name + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("99999999\norvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }
    const QByteArray path = QFile::encodeName(name);
    // Binding a Unix socket creates its file; closing it without listening leaves the file with no
    // listener, as a crash would.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path so the zeroed address keeps a terminating zero after
    // it.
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
    // The second acquire's failure reaches the new holder as an activation request within two
    // seconds.
    EXPECT_TRUE(activations.wait(2000));
}

// Each user's instance lives in that user's runtime folder, under the user's id.
TEST(SingleInstanceLock, EachUserHoldsALockOfTheirOwn)
{
    // XDG_RUNTIME_DIR is saved and restored; userPath is read while each temporary folder is set,
    // so the two locks lie in different folders.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir first, second;
    // Each folder is made owner-only, like a private runtime folder.
    QFile::setPermissions(first.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(second.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(first.path()));
    const QString firstPath = SingleInstanceLock::userPath(QStringLiteral("MutexOrvane"));
    SingleInstanceLock firstUser(firstPath);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(second.path()));
    SingleInstanceLock secondUser(SingleInstanceLock::userPath(QStringLiteral("MutexOrvane")));
    qputenv("XDG_RUNTIME_DIR", runtime);

    // The path is the runtime folder plus the name and user id, e.g. MutexOrvane-1000 for uid
    // 1000.
    EXPECT_EQ(firstPath, first.filePath(QStringLiteral("MutexOrvane-%1").arg(::getuid())));
    EXPECT_TRUE(firstUser.acquire());
    EXPECT_TRUE(secondUser.acquire());
    SingleInstanceLock again(firstPath);
    EXPECT_FALSE(again.acquire());
}

} // namespace
} // namespace orvane::test
