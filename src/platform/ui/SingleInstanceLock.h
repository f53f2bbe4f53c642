#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace orvane {

// One running instance per user, under a name that all instances share. The first
// instance holds the name; a later one reaches it, asks it to come to the front, and
// ends. A name left behind by an instance that crashed does not count as running.
class SingleInstanceLock : public QObject {
    Q_OBJECT

public:
    explicit SingleInstanceLock(QString name, QObject *parent = nullptr);
    ~SingleInstanceLock() override;

    // True when this instance now holds the name. False when another instance holds it;
    // that instance has then been asked to come to the front.
    bool acquire();

Q_SIGNALS:
    // Another start of the program asked this instance to come to the front.
    void activationRequested();

private:
    bool signalRunningInstance();

    QString m_name;
    QLocalServer *m_server = nullptr;
};

} // namespace orvane
