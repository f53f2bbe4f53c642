#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QSocketNotifier;

namespace orvane {

// One running instance per user. The first instance holds a lock file and listens on a
// Unix socket beside it, both under one path (plain sockets: the handshake needs no
// network library loaded at every start); a later start finds the lock held, reaches
// the socket to ask the holder to come to the front, and ends. A lock or a socket left by
// an instance that crashed does not count as running.
class SingleInstanceLock : public QObject {
    Q_OBJECT

public:
    // path: where the lock and the socket live; see userPath.
    explicit SingleInstanceLock(QString path, QObject *parent = nullptr);
    ~SingleInstanceLock() override;

    // The path for name in the user's runtime folder (QStandardPaths::RuntimeLocation,
    // which only that user can enter), with the user's id in it, so that each user of a
    // machine runs an instance of their own.
    static QString userPath(const QString &name);

    // True when this instance now holds the lock. False when another instance holds it;
    // that instance has then been asked to come to the front.
    bool acquire();

Q_SIGNALS:
    // Another start of the program asked this instance to come to the front.
    void activationRequested();

private:
    bool signalRunningInstance();
    bool listen();
    void answerCallers();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    QSocketNotifier *m_calls = nullptr;
};

} // namespace orvane
