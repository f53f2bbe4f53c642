/*
 * Holds the name lock's on state and its password's stored form, keeping both in the preference
 * store across runs. restore() runs once at start, and toggle() then switches between apply() and
 * release(). HeldPassword lets the set-password dialog write into m_password and the store at
 * once.
 */
#include "shell/NameLock.h"

#include "platform/PreferenceStore.h"
#include "platform/UserInteraction.h"
#include "protection/PasswordCodec.h"

namespace orvane {

// The name-lock password as the set-password dialog changes it: held, and written at once.
class NameLock::HeldPassword final : public PasswordSlot {
public:
    explicit HeldPassword(NameLock &lock) : m_lock(lock) {}
    QString stored() const override { return m_lock.m_password; }
    void store(const QString &stored) override
    {
        m_lock.m_password = stored;
        m_lock.m_preferences.write(Preference::NameLockPass, stored);
    }

private:
    NameLock &m_lock;
};

NameLock::NameLock(PreferenceStore &preferences, UserInteraction &ui, const PasswordCodec &codec, Dialogs dialogs)
    : m_preferences(preferences), m_ui(ui), m_codec(codec), m_dialogs(std::move(dialogs))
{
}

void NameLock::restore()
{
    const QString stored = m_preferences.stored(Preference::NameLockPass);
    // When adoption changes the stored form, the new form is written back so the next start reads
    // it directly.
    if (const Result<QString> adopted = m_codec.Adopt(stored)) {
        m_password = *adopted;
        if (m_password != stored)
            m_preferences.write(Preference::NameLockPass, m_password);
    } else {
        // The unreadable form is kept as it is rather than cleared, so a lock that was on is not
        // silently dropped.
        m_ui.showFailure(adopted.error());
        m_password = stored;
    }
    if (m_preferences.isOn(Preference::NameLockMode))
        apply(true);
}

void NameLock::toggle()
{
    if (m_locked)
        release();
    else
        apply(false);
}

void NameLock::apply(bool atStart)
{
    // Turned on by the user, the lock always gets a new password; at start it comes back
    // with the one it had.
    if (!atStart) {
        // Cleared first, so a dialog closed without a new password leaves none set and the check
        // below leaves the lock off.
        m_password.clear();
        HeldPassword held(*this);
        m_dialogs.setPassword(held);
    }
    // With no password the lock stays off and NameLockMode is left unchanged.
    if (!PasswordCodec::IsSet(m_password))
        return;
    m_preferences.setOn(Preference::NameLockMode, true);
    m_preferences.write(Preference::NameLockPass, m_password);
    m_locked = true;
}

void NameLock::release()
{
    // Without a set password the lock is released with no beep or prompt.
    if (PasswordCodec::IsSet(m_password)) {
        m_ui.beep();
        if (!m_dialogs.confirmRelease(m_password))
            return;
    }
    m_locked = false;
    m_preferences.setOn(Preference::NameLockMode, false);
}

} // namespace orvane
