#pragma once

#include "ProgramVersion.h"

#include <QDate>
#include <QString>

namespace orvane {

class MonthNames;
class PreferenceStore;
class UserInteraction;
struct StampDocument;

// Brings the per-user state left by the version that ran last up to this one: the values'
// migration (migratePreferences), a notice for each change the user has not seen yet (each
// after a beep), and Version. Versions compare as texts, the empty text lowest. Returns the
// version that ran last (empty on a first run).
QString UpgradePerUserState(PreferenceStore &preferences, UserInteraction &ui);

// Cases the month names as MonthForm says, writing "Normal" when it is missing.
void ApplyMonthForm(PreferenceStore &preferences, MonthNames &months);

// The era upgrade at start, when the version that ran last kept the era settings per user:
// the document takes each stored era value its start file (doc.CurrentFile, none when
// empty) did not hold, and today's date text. The document is not marked changed.
void UpgradeEraAtStart(StampDocument &doc, const PreferenceStore &preferences, const QString &lastVersion,
                       const QDate &today, const MonthNames &months);

} // namespace orvane
