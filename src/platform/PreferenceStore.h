#pragma once

#include "platform/PreferenceTable.h"

#include <QString>

namespace orvane {

// The per-user preferences store (the registry key Software\Quillmoor\Orvane on Windows).
// Every value is reached through the preference table. Each call opens and closes the
// store; nothing is cached.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The text as stored; empty when the value is missing.
    QString stored(Preference key) const;
    // The value as its row reads it: a missing text, or one outside the row's texts, reads
    // as the row's missing value.
    QString read(Preference key) const;
    // A flag's state.
    bool isOn(Preference key) const;
    void write(Preference key, const QString &text);
    // A flag, written "1" or "0".
    void setOn(Preference key, bool on);

protected:
    // The stored text of a value by its name (empty when missing), and its writing.
    virtual QString readValue(const QString &name) const = 0;
    virtual void writeValue(const QString &name, const QString &value) = 0;
};

// QSettings under organisation "Quillmoor", application "Orvane"; or an INI file at a
// given path (tests and portable use).
class QtPreferenceStore final : public PreferenceStore {
public:
    QtPreferenceStore() = default;
    explicit QtPreferenceStore(QString iniPath) : m_iniPath(std::move(iniPath)) {}

protected:
    QString readValue(const QString &name) const override;
    void writeValue(const QString &name, const QString &value) override;

private:
    QString m_iniPath;
};

} // namespace orvane
