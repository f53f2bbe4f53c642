#pragma once

#include "ProgramVersion.h"

namespace orvane {

class MonthNames;
class PreferenceStore;
class UserInteraction;

// Brings the per-user state left by the version that ran last up to this one: the values'
// migration (migratePreferences), a notice for each change the user has not seen yet (each
// after a beep), and Version. Versions compare as texts, the empty text lowest.
void UpgradePerUserState(PreferenceStore &preferences, UserInteraction &ui);

// Cases the month names as MonthForm says, writing "Normal" when it is missing.
void ApplyMonthForm(PreferenceStore &preferences, MonthNames &months);

} // namespace orvane
