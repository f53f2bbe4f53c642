#pragma once

#include <QDate>
#include <QDateTime>

namespace orvane {

// The time the program draws and names things by; tests fix it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // The same instant as milliseconds since 1970 UTC, without the local time zone's rules.
    virtual qint64 msecsSinceEpoch() const = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 msecsSinceEpoch() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)), m_msecs(m_at.toMSecsSinceEpoch()) {}
    QDateTime now() const override { return m_at; }
    qint64 msecsSinceEpoch() const override { return m_msecs; }
    void set(const QDateTime &at)
    {
        m_at = at;
        m_msecs = at.toMSecsSinceEpoch();
    }

private:
    QDateTime m_at;
    qint64 m_msecs;
};

} // namespace orvane
