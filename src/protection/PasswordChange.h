#pragma once

#include <QString>

#include <optional>

namespace orvane {

class PasswordCodec;
class UserInteraction;

// The three passwords, numbered as the set-password dialog's modes.
enum class PasswordKind { Stamp = 1, StartUp = 2, NameLock = 3 };

// Where one password lives: its stored form, and what storing a new one does (the document
// marked changed, or the per-user value written at once).
class PasswordSlot {
public:
    virtual ~PasswordSlot() = default;
    virtual QString stored() const = 0;
    virtual void store(const QString &stored) = 0;
};

// Whether a new password may hold this text: every character's CP932 form is one byte,
// printable ASCII (0x20-0x7E) or half-width katakana (0xA1-0xDF).
bool isAllowedInNewPassword(const QString &text);

// What the set-password dialog does with its three fields, without the dialog: the old
// password, the new one and its repetition. Every message comes after a beep.
class PasswordChange {
public:
    enum class Field { Old, New, Repeat };
    // How OK ended: the dialog closes, or stays with the focus in a field (the new and the
    // repeated one cleared first for ClearedNew).
    enum class Outcome { Close, StayAtOld, StayAtNew, ClearedNew };

    PasswordChange(PasswordKind kind, PasswordSlot &slot, UserInteraction &ui, const PasswordCodec &codec,
                   bool hintsOn);

    PasswordKind kind() const { return m_kind; }
    QString caption() const;
    // The old password is asked only when one is set.
    bool asksOldPassword() const;
    // On show, for a start-up or name-lock password not yet set: what setting it means.
    void warnWhenUnset();
    // The new-password field takes the focus: the message for an old password that is
    // missing or wrong (stamp and start-up modes, when one is set), after which the focus
    // goes back to it. Nothing when it may stay.
    std::optional<QString> oldPasswordProblem(const QString &oldTyped) const;
    // OK: checks the fields in order and stores the new password when it differs.
    Outcome confirm(const QString &oldTyped, const QString &newTyped, const QString &repeated);

    // A message of this dialog: a beep, then an information box.
    void tell(const QString &text);

private:

    PasswordKind m_kind;
    PasswordSlot &m_slot;
    UserInteraction &m_ui;
    const PasswordCodec &m_codec;
    bool m_hintsOn;
};

} // namespace orvane
