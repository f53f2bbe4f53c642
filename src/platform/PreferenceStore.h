#pragma once

#include <QString>

namespace orvane {

// The per-user preferences store (the registry key Software\Quillmoor\Orvane on Windows).
// Each call opens and closes the store; nothing is cached.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // A missing value reads as the empty text.
    virtual QString read(const QString &name) const = 0;
    virtual void write(const QString &name, const QString &value) = 0;
};

// QSettings under organisation "Quillmoor", application "Orvane"; or an INI file at a
// given path (tests and portable use).
class QtPreferenceStore final : public PreferenceStore {
public:
    QtPreferenceStore() = default;
    explicit QtPreferenceStore(QString iniPath) : m_iniPath(std::move(iniPath)) {}

    QString read(const QString &name) const override;
    void write(const QString &name, const QString &value) override;

private:
    QString m_iniPath;
};

} // namespace orvane
