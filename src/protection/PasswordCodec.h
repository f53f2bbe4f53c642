#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace orvane {

// The only holder of password texts. A stored form is empty (no password) or the digest
// form (DigestForm.h): PBKDF2-HMAC-SHA256 over the password's exact CP932 bytes. A text
// with a character that has no exact CP932 form cannot be a password: Protect refuses it
// and Matches finds it matches nothing. Texts of earlier versions (two hex digits per
// character) are read through Adopt and never written.
class PasswordCodec {
public:
    // Iterations for new stored forms.
    static constexpr unsigned kDefaultWorkFactor = 600'000;

    // The work factor new stored forms get (at least 1).
    explicit PasswordCodec(unsigned workFactor = kDefaultWorkFactor);

    // The stored form of a new password; the empty text for an empty password. Refuses a
    // text with a character that has no exact CP932 form.
    Result<QString> Protect(const QString &plain) const;
    // A text as read from a file or the per-user store, as it is to be held: empty stays
    // empty, a digest form stays as it is, a legacy text is decoded and re-protected.
    // A legacy pair that is not two hexadecimal digits fails with the integer-conversion
    // error the user sees; it names the pair, never the password.
    Result<QString> Adopt(const QString &text) const;
    static bool IsSet(const QString &stored) { return !stored.isEmpty(); }
    // Whether typed is the stored password: derives with the stored salt and work factor
    // and compares the whole key in constant time. A malformed digest matches nothing.
    static bool Matches(const QString &stored, const QString &typed);

private:
    QString protectBytes(const QByteArray &password) const;

    unsigned m_workFactor;
};

} // namespace orvane
