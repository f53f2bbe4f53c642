#pragma once

#include "platform/PreferenceTable.h"
#include "platform/Result.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QSettings;

namespace orvane {

// The per-user preferences store (the registry key Software\Quillmoor\Orvane on Windows).
// Every value is reached through the preference table. One store serves a whole run: it
// reads the store file once, and each change reaches the file in one atomic replace (a
// batch of changes in one), merged with what the file holds then, so that a value edited
// by hand while the program runs is kept. Writing a value's stored text again is no change.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // The text as stored; empty when the value is missing or is no plain text.
    QString stored(Preference key) const;
    // The value as its row reads it: a missing text, or one outside the row's texts, reads
    // as the row's missing value.
    QString read(Preference key) const;
    // A flag's state.
    bool isOn(Preference key) const;
    void write(Preference key, const QString &text);
    // A flag, written "1" or "0".
    void setOn(Preference key, bool on);

    // While a batch is open, changes wait; when the outermost batch closes they reach the
    // file together.
    class Batch {
    public:
        explicit Batch(PreferenceStore &store);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        PreferenceStore &m_store;
    };

    // Where problems go: a change that could not be written ("'%s' の設定に失敗しました")
    // and a value that is no plain text ("'%s' のﾃﾞｰﾀ型が不正です", reported once a run; the
    // value counts as missing). Without a receiver they go to the log.
    void setProblemReceiver(std::function<void(const Error &)> receiver);

protected:
    // A value by its name as the file holds it.
    struct StoredText {
        enum class State { Missing, Text, WrongType } state = State::Missing;
        QString text;
    };
    virtual StoredText readValue(const QString &name) const = 0;
    virtual void writeValue(const QString &name, const QString &value) = 0;
    // Puts the written values into the file in one step; false when that failed.
    virtual bool commit() = 0;

private:
    void commitChanges();
    void report(const Error &error) const;

    int m_openBatches = 0;
    QStringList m_changed;   // names written since the last commit
    mutable QSet<QString> m_reportedWrongType;
    std::function<void(const Error &)> m_receiver;
};

// QSettings under organisation "Quillmoor", application "Orvane"; or an INI file at a
// given path (tests and portable use).
class QtPreferenceStore final : public PreferenceStore {
public:
    QtPreferenceStore();
    explicit QtPreferenceStore(const QString &iniPath);
    ~QtPreferenceStore() override;

protected:
    StoredText readValue(const QString &name) const override;
    void writeValue(const QString &name, const QString &value) override;
    bool commit() override;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace orvane
