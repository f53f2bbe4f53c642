#include "protection/PasswordCodec.h"

#include "platform/Cp932.h"
#include "text/HenkanJ.h"

#include <QRandomGenerator>
#include <QStringList>

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <array>
#include <optional>

namespace orvane {
namespace {

const QString kSchemeTag = QStringLiteral("$pbkdf2-sha256$");
constexpr auto kBase64 = QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;

// Earlier versions stored each password byte plus this offset as two hex digits. It is
// only used to decode such texts; nothing is encoded with it any more.
constexpr int kLegacyOffset = 7;

QByteArray derive(const QByteArray &password, unsigned workFactor, const QByteArray &salt)
{
    QByteArray key(PasswordCodec::kKeyBytes, Qt::Uninitialized);
    pbkdf2_hmac_sha256(static_cast<size_t>(password.size()),
                       reinterpret_cast<const uint8_t *>(password.constData()), workFactor,
                       static_cast<size_t>(salt.size()),
                       reinterpret_cast<const uint8_t *>(salt.constData()),
                       static_cast<size_t>(key.size()), reinterpret_cast<uint8_t *>(key.data()));
    return key;
}

QByteArray freshSalt()
{
    std::array<quint32, PasswordCodec::kSaltBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    return QByteArray(reinterpret_cast<const char *>(words.data()), PasswordCodec::kSaltBytes);
}

std::optional<QByteArray> decodeField(const QString &text, int expectedBytes)
{
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), kBase64 | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedBytes)
        return std::nullopt;
    return decoded.decoded;
}

struct Digest {
    unsigned workFactor;
    QByteArray salt;
    QByteArray key;
};

std::optional<Digest> parseDigest(const QString &stored)
{
    if (!stored.startsWith(kSchemeTag))
        return std::nullopt;
    const QStringList fields = stored.mid(kSchemeTag.size()).split(QLatin1Char('$'));
    if (fields.size() != 3)
        return std::nullopt;
    const QString &factorText = fields.at(0);
    if (factorText.isEmpty() || factorText.size() > 9 ||
        !std::all_of(factorText.begin(), factorText.end(),
                     [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const unsigned workFactor = factorText.toUInt();
    if (workFactor == 0 || workFactor > PasswordCodec::kMaximumWorkFactor)
        return std::nullopt;
    const auto salt = decodeField(fields.at(1), PasswordCodec::kSaltBytes);
    const auto key = decodeField(fields.at(2), PasswordCodec::kKeyBytes);
    if (!salt || !key)
        return std::nullopt;
    return Digest{workFactor, *salt, *key};
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

// The password bytes of a legacy text: pairs of hex digits from the start, an odd last
// character dropped, each less the legacy offset.
QByteArray decodeLegacy(const QString &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexDigit(text.at(i));
        const int low = hexDigit(text.at(i + 1));
        if (high < 0 || low < 0)
            throw LegacyPasswordError(QStringLiteral("'$") % text.mid(i, 2) %
                                      QStringLiteral("' は整数ではありません"));
        bytes.append(static_cast<char>((high * 16 + low - kLegacyOffset) & 0xFF));
    }
    return bytes;
}

} // namespace

PasswordCodec::PasswordCodec(unsigned workFactor) : m_workFactor(std::max(workFactor, 1u)) {}

QString PasswordCodec::Protect(const QString &plain) const
{
    return protectBytes(cp932::encode(plain));
}

QString PasswordCodec::protectBytes(const QByteArray &password) const
{
    if (password.isEmpty())
        return {};
    const QByteArray salt = freshSalt();
    const QByteArray key = derive(password, m_workFactor, salt);
    return kSchemeTag % QString::number(m_workFactor) % QLatin1Char('$') %
           QString::fromLatin1(salt.toBase64(kBase64)) % QLatin1Char('$') %
           QString::fromLatin1(key.toBase64(kBase64));
}

QString PasswordCodec::Adopt(const QString &text) const
{
    if (text.isEmpty() || text.startsWith(kSchemeTag))
        return text;
    // A legacy text without a password: no decimal digit, or the digits are one zero.
    if (NormalizeDigits(text, 0) == QLatin1String("0"))
        return {};
    return protectBytes(decodeLegacy(text));
}

bool PasswordCodec::Matches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    const std::optional<Digest> digest = parseDigest(stored);
    if (!digest)
        return false;
    const QByteArray key = derive(cp932::encode(typed), digest->workFactor, digest->salt);
    return memeql_sec(key.constData(), digest->key.constData(), static_cast<size_t>(key.size())) != 0;
}

} // namespace orvane
