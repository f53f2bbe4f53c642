#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orvane {

// The digest form of a stored password, "$pbkdf2-sha256$<work factor>$<salt>$<key>", salt
// and key in unpadded base64. Its tag begins with "$", which no legacy text (hex digits
// only) can begin with.
struct DigestForm {
    static constexpr int kSaltBytes = 16;
    static constexpr int kKeyBytes = 32;
    // A stored form asking for more iterations than this is not well formed: a damaged or
    // hostile file must not make a password check run for hours.
    static constexpr unsigned kMaximumWorkFactor = 10'000'000;

    unsigned workFactor = 0;
    QByteArray salt;
    QByteArray key;

    static bool hasSchemeTag(const QString &text);
    // The fields of a well-formed digest form: the tag, a work factor of 1 to the maximum in
    // decimal digits, a salt and a key of exactly their sizes. Nothing for anything else.
    static std::optional<DigestForm> parse(const QString &text);
    QString text() const;
};

} // namespace orvane
