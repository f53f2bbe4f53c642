#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace orvane {

class PreferenceStore;

// The per-user values, each a row of the preference table.
enum class Preference {
    DefaultStart,    // start with the file of the last run
    ActiveFile,      // that file
    Version,         // the version that ran last
    MonthForm,       // the month names' case
    PointDisp,       // one-point hints
    IconAfterClip,   // minimise after each transfer
    ClipMode,        // the output format last chosen (written, never read)
    NengoRyaku,      // era settings of versions before 1.8
    NengoMoji,
    StartPass,       // the start-up password's stored form
    NameLockPass,    // the name-lock password's stored form
    NameLockMode,    // the name lock is on
    MustLogComment,  // a logged transfer needs a comment (set from outside, never written)
    IconStart,       // minimise right after start
    IconDisp,        // keep a taskbar entry while minimised
    TrayDisp,        // show the tray icon
    NengoSet,        // era settings of versions before 1.8, taken over by the era upgrade
    NengoKeta,
};

// How a value's text is read.
enum class PreferenceType {
    Text,         // as stored
    Flag,         // on exactly when "1"
    FlagUnlessOff // off exactly when "0", on otherwise (missing too)
};

// One per-user value: its stored name (the registry value's name on Windows), how it is
// read, what a missing value reads as, and the texts it takes (empty: any text; a stored
// text outside them reads as the missing value).
struct PreferenceRow {
    Preference key;
    const char *name;
    PreferenceType type;
    QString whenMissing;
    QStringList allowed;
};

std::span<const PreferenceRow> preferenceTable();
const PreferenceRow &preferenceRow(Preference key);

// Brings the values an older version left (lastVersion: the Version it stored, empty on a
// first run) to this version's form: the one place where a value's migration lives.
void migratePreferences(PreferenceStore &store, const QString &lastVersion);
// Whether the era settings an older version kept per user still wait to be taken over by
// the document (the era upgrade at start).
bool eraSettingsToUpgrade(const QString &lastVersion);

} // namespace orvane
