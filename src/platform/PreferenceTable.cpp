/*
 * Holds the fixed table of per-user values and the version checks that migrate them. Each lookup
 * searches the static array by key, so a row's position does not matter, but every Preference
 * needs a row. Migration only writes values that are still missing, so whatever the user stored
 * stays.
 */
#include "platform/PreferenceTable.h"

#include "platform/PreferenceStore.h"

#include <algorithm>
#include <array>

namespace orvane {
namespace {

const std::array<PreferenceRow, 18> &rows()
{
    using enum PreferenceType;
    // Built once, on the first call, and shared by every lookup after that.
    static const std::array<PreferenceRow, 18> table = {{
        {Preference::DefaultStart, "DefaultStart", FlagUnlessOff, QStringLiteral("1"), {}},
        {Preference::ActiveFile, "ActiveFile", Text, QString(), {}},
        {Preference::Version, "Version", Text, QString(), {}},
        {Preference::MonthForm, "MonthForm", Text, QStringLiteral("Normal"), {}},
        {Preference::PointDisp, "PointDisp", FlagUnlessOff, QStringLiteral("1"), {}},
        {Preference::IconAfterClip, "IconAfterClip", Flag, QStringLiteral("0"), {}},
        {Preference::ClipMode, "ClipMode", Text, QString(), {QStringLiteral("BMP"), QStringLiteral("WMF")}},
        {Preference::NengoRyaku, "NengoRyaku", Text, QString(), {}},
        {Preference::NengoMoji, "NengoMoji", Text, QString(), {}},
        {Preference::StartPass, "StartPass", Text, QString(), {}},
        {Preference::NameLockPass, "NameLockPass", Text, QString(), {}},
        {Preference::NameLockMode, "NameLockMode", Flag, QStringLiteral("0"), {}},
        {Preference::MustLogComment, "MustLogComment", Flag, QStringLiteral("0"), {}},
        {Preference::IconStart, "IconStart", Flag, QStringLiteral("0"), {}},
        {Preference::IconDisp, "IconDisp", Flag, QStringLiteral("0"), {}},
        {Preference::TrayDisp, "TrayDisp", FlagUnlessOff, QStringLiteral("1"), {}},
        {Preference::NengoSet, "NengoSet", Text, QString(), {}},
        {Preference::NengoKeta, "NengoKeta", Text, QString(), {}},
    }};
    return table;
}

// Version texts compare character by character, the empty text lowest.
bool olderThan(const QString &version, const char *other)
{
    // The empty text is older than any version. "1.2" is older than "1.3", and "1.3" is not older
    // than itself.
    return QString::compare(version, QLatin1String(other), Qt::CaseSensitive) < 0;
}

void writeWhenMissing(PreferenceStore &store, Preference key, const QString &value)
{
    // stored() reads a wrong-typed value as empty, so such a value is overwritten here too.
    if (store.stored(key).isEmpty())
        store.write(key, value);
}

} // namespace

std::span<const PreferenceRow> preferenceTable()
{
    return rows();
}

const PreferenceRow &preferenceRow(Preference key)
{
    const auto &table = rows();
    // The result is dereferenced without an end check, so the key must have a row in the table.
    return *std::find_if(table.begin(), table.end(), [key](const PreferenceRow &row) { return row.key == key; });
}

void migratePreferences(PreferenceStore &store, const QString &lastVersion)
{
    // Versions before 1.3 lacked the era's short marks.
    if (olderThan(lastVersion, "1.3")) {
        writeWhenMissing(store, Preference::NengoRyaku, QStringLiteral("'"));
        writeWhenMissing(store, Preference::NengoMoji, QStringLiteral("H"));
    }
}

// An empty lastVersion, as on a first run, counts as older, so this returns true then.
bool eraSettingsToUpgrade(const QString &lastVersion)
{
    // From 1.8 on the era settings live in each settings file.
    return olderThan(lastVersion, "1.8");
}

} // namespace orvane
