/*
 * Reads and writes the digest form's text. Parse strips the scheme tag, splits the rest at "$" and
 * checks each field strictly; text builds the same layout from the fields.
 */
#include "protection/DigestForm.h"

#include <QStringList>

#include <algorithm>

namespace orvane {
namespace {

const QString kSchemeTag = QStringLiteral("$pbkdf2-sha256$");
constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// Accepts a field only if it is strict unpadded base64 of exactly expectedBytes bytes. For
// example, a 16-byte salt is 22 characters, and a 15-byte one is refused.
std::optional<QByteArray> decodeField(const QString &text, int expectedBytes)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedBytes)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

bool DigestForm::hasSchemeTag(const QString &text)
{
    return text.startsWith(kSchemeTag);
}

std::optional<DigestForm> DigestForm::parse(const QString &text)
{
    if (!hasSchemeTag(text))
        return std::nullopt;
    // Exactly three fields are required, so a stray "$" in the salt or key, or a missing field,
    // fails here.
    const QStringList fields = text.mid(kSchemeTag.size()).split(QLatin1Char('$'));
    if (fields.size() != 3)
        return std::nullopt;
    const QString &factorText = fields.at(0);
    // At most nine digits keeps toUInt below 1,000,000,000, which fits in unsigned, before the
    // range check that follows.
    if (factorText.isEmpty() || factorText.size() > 9 ||
        !std::all_of(factorText.begin(), factorText.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const unsigned workFactor = factorText.toUInt();
    if (workFactor == 0 || workFactor > kMaximumWorkFactor)
        return std::nullopt;
    const auto salt = decodeField(fields.at(1), kSaltBytes);
    const auto key = decodeField(fields.at(2), kKeyBytes);
    if (!salt || !key)
        return std::nullopt;
    return DigestForm{workFactor, *salt, *key};
}

QString DigestForm::text() const
{
    // Uses the same tag, separators and base64 options that parse expects, so the text of a form
    // parses back to the same fields.
    return kSchemeTag % QString::number(workFactor) % QLatin1Char('$') % QString::fromLatin1(salt.toBase64(kBase64)) %
           QLatin1Char('$') % QString::fromLatin1(key.toBase64(kBase64));
}

} // namespace orvane
