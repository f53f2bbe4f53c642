/*
 * Runs the per-user start-up steps. UpgradePerUserState migrates the stored preferences, shows
 * notices chosen by the last version, and overwrites Version; it returns the old value.
 * UpgradeEraAtStart must be given that returned value as lastVersion, because Version already
 * holds the current one by then. ApplyMonthForm sets the month names' case from MonthForm, saving
 * its default first when it is missing.
 */
#include "shell/PerUserStart.h"

#include "dates/DateText.h"
#include "document/EraUpgrade.h"
#include "document/ProfileFile.h"
#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"

namespace orvane {
namespace {

// Character code by character code, as version texts are compared.
bool lessThan(const QString &version, const char *other)
{
    return QString::compare(version, QLatin1String(other), Qt::CaseSensitive) < 0;
}

void notice(UserInteraction &ui, const QString &text)
{
    ui.beep();
    ui.information(text);
}

} // namespace

QString UpgradePerUserState(PreferenceStore &preferences, UserInteraction &ui)
{
    // Read before anything writes Version, so it is the version that ran last; it is empty on a
    // first run.
    const QString version = preferences.stored(Preference::Version);
    migratePreferences(preferences, version);
    if (version == QLatin1String("1.2")) {
        notice(ui, QStringLiteral("Orvane Ver1.3より、ﾒﾀﾌｧｲﾙの出力ｻｲｽﾞも変更\r\nできるようになりました。"));
    }
    // The empty check keeps a first run from seeing notices, since the empty text compares lowest.
    // For example, "1.1" gets this notice and the 1.8 one, while "1.2" gets the 1.3 notice and the
    // 1.8 one.
    if (!version.isEmpty() && lessThan(version, "1.2")) {
        notice(ui, QStringLiteral("Orvane Ver1.2より、ｸﾘｯﾌﾟﾎﾞｰﾄﾞへ転送時の出力画像形式\r\n"
                                  "をﾋﾞｯﾄﾏｯﾌﾟかﾒﾀﾌｧｲﾙどちらかに設定できるようになりました。\r\n\r\n"
                                  "ﾒﾀﾌｧｲﾙ形式にすれば背景を透明にすることができます。\r\n\r\n"
                                  "設定は、状態設定－ｸﾘｯﾌﾟﾎﾞｰﾄﾞ出力形式で行ってください。"));
    }
    if (!version.isEmpty() && lessThan(version, "1.8")) {
        notice(ui, QStringLiteral("日付印の年号設定および縦書きﾌｫﾝﾄの使用／不使用は\r\n"
                                  "各設定ファイルへ保存するようになりました。"));
    }
    // Written only after every notice has been decided, so the next start compares against this
    // version.
    preferences.write(Preference::Version, QLatin1String(kProgramVersion));
    return version;
}

void ApplyMonthForm(PreferenceStore &preferences, MonthNames &months)
{
    // A missing MonthForm is saved with its table default first, so the read below and later
    // starts both see a value.
    if (preferences.stored(Preference::MonthForm).isEmpty())
        preferences.write(Preference::MonthForm, preferenceRow(Preference::MonthForm).whenMissing);
    months.applyForm(preferences.read(Preference::MonthForm));
}

void UpgradeEraAtStart(StampDocument &doc, const PreferenceStore &preferences, const QString &lastVersion,
                       const QDate &today, const MonthNames &months)
{
    // Nothing happens unless eraSettingsToUpgrade accepts the last version.
    if (!eraSettingsToUpgrade(lastVersion))
        return;
    const StoredEra stored{preferences.stored(Preference::NengoSet), preferences.stored(Preference::NengoKeta),
                           preferences.stored(Preference::NengoRyaku), preferences.stored(Preference::NengoMoji)};
    QStringList keysInStartFile;
    if (!doc.CurrentFile.isEmpty()) {
        // The start file was just loaded; one that cannot be read now holds no keys.
        const Result<ProfileFile> startFile = ProfileFile::read(doc.CurrentFile);
        // A key counts only when the start file's General section holds it; an unreadable file
        // adds no keys.
        for (const QString &key : eraSettingKeys()) {
            if (startFile && startFile->contains(QStringLiteral("General"), key))
                keysInStartFile << key;
        }
    }
    UpgradeEraSettings(doc, stored, keysInStartFile, today, months);
}

} // namespace orvane
