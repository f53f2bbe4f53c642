#pragma once

#include "document/StampDocument.h"

#include <QDate>
#include <QStringList>

namespace orvane {

// The era values versions before 1.8 kept per user, as stored (empty: not stored).
using StoredEra = EraSettings;

// The keys of the era settings in a settings file's General section.
QStringList eraSettingKeys();

// The era upgrade at start: each era value the start file did not hold (all four when no
// file was read) is taken from the per-user values where one is stored, normalised as the
// settings reader does, and the date text becomes today's. A start file's own era values
// are kept; with no stored value to take, nothing changes. The document is not marked
// changed. keysInStartFile: the era keys the start file's General section held.
void UpgradeEraSettings(StampDocument &doc, const StoredEra &stored, const QStringList &keysInStartFile,
                        const QDate &today, const MonthNames &months);

} // namespace orvane
