#pragma once

#include "protection/PasswordChange.h"

#include <QString>

#include <functional>

namespace orvane {

class PasswordCodec;
class PreferenceStore;
class UserInteraction;

// The lock on the name fields of the date and name stamps, with its own password. It
// lasts across runs: the per-user store keeps whether it is on (NameLockMode) and the
// password's stored form (NameLockPass).
class NameLock {
public:
    // The two dialogs the lock opens: the release prompt for a stored form (true on OK),
    // and the set-password dialog of the name-lock password.
    struct Dialogs {
        std::function<bool(const QString &storedForm)> confirmRelease;
        std::function<void(PasswordSlot &password)> setPassword;
    };

    NameLock(PreferenceStore &preferences, UserInteraction &ui, const PasswordCodec &codec, Dialogs dialogs);

    // At start: takes the stored password (one of an earlier version is written back in
    // digest form) and puts the lock back on when it was on, without a question. A stored
    // password that cannot be read is reported and held as it is: it matches nothing, so
    // a lock that was on stays on.
    void restore();
    bool locked() const { return m_locked; }
    // The menu command: releases the lock after its password, or puts it on after a new
    // password was set; without one the lock stays off.
    void toggle();

private:
    class HeldPassword;
    void apply(bool atStart);
    void release();

    PreferenceStore &m_preferences;
    UserInteraction &m_ui;
    const PasswordCodec &m_codec;
    Dialogs m_dialogs;
    QString m_password;   // the stored form held for this run
    bool m_locked = false;
};

} // namespace orvane
