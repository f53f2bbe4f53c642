/*
 * Copies the era values kept per user into a document at start, key by key, through a table that
 * ties each General-section key to its EraSettings member. eraSettingKeys lists the same keys in
 * table order.
 */
#include "document/EraUpgrade.h"

namespace orvane {

namespace {

// Member pointers let a single loop read and write any of the four fields by its key.
const struct {
    QLatin1String key;
    QString EraSettings::*value;
} eraKeys[] = {
    {QLatin1String("NengoSet"), &EraSettings::NengoSet},
    {QLatin1String("NengoKeta"), &EraSettings::NengoKeta},
    {QLatin1String("NengoRyaku"), &EraSettings::NengoRyaku},
    {QLatin1String("NengoMoji"), &EraSettings::NengoMoji},
};

} // namespace

QStringList eraSettingKeys()
{
    QStringList keys;
    for (const auto &k : eraKeys)
        keys << k.key;
    return keys;
}

void UpgradeEraSettings(StampDocument &doc, const StoredEra &stored, const QStringList &keysInStartFile,
                        const QDate &today, const MonthNames &months)
{
    EraSettings era = doc.General.Nengo;
    bool taken = false;
    for (const auto &k : eraKeys) {
        // An empty stored value, or a key the start file held, leaves that field as it is.
        if ((stored.*k.value).isEmpty() || keysInStartFile.contains(k.key))
            continue;
        era.*k.value = stored.*k.value;
        taken = true;
    }
    // The era is normalised and the date text rebuilt only when at least one value was taken.
    if (!taken)
        return;
    doc.General.Nengo = normalisedEra(era);
    doc.DateStamp.Line02.setText(BuildDateText(today, doc.General.Nengo, months));
}

} // namespace orvane
