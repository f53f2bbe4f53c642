#pragma once

#include <QString>

#include <functional>

namespace orvane {

class PasswordCodec;
class PreferenceStore;
class UserInteraction;

// Asks for the start-up password (after a beep, with prompt) before anything else of the
// program is read or shown, when one is set. True when the program may start. False when
// it must end at once: the prompt was cancelled (the user is told), or the stored value
// is damaged (the error is shown), since a value that cannot be read must not open the
// program. A stored value of an earlier version is written back in digest form once the
// start may go on.
bool CheckStartUpPassword(PreferenceStore &preferences, UserInteraction &ui, const PasswordCodec &codec,
                          const std::function<bool(const QString &storedForm)> &prompt);

} // namespace orvane
