#include "protection/PasswordCodec.h"

#include "platform/Cp932.h"
#include "protection/DigestForm.h"
#include "text/HenkanJ.h"

#include <QRandomGenerator>

#include <nettle/memops.h>
#include <nettle/pbkdf2.h>

#include <algorithm>
#include <array>

namespace orvane {
namespace {

// Earlier versions stored each password byte plus this offset as two hex digits. It is
// only used to decode such texts; nothing is encoded with it any more.
constexpr int kLegacyOffset = 7;

QByteArray derive(const QByteArray &password, unsigned workFactor, const QByteArray &salt)
{
    QByteArray key(DigestForm::kKeyBytes, Qt::Uninitialized);
    pbkdf2_hmac_sha256(static_cast<size_t>(password.size()),
                       reinterpret_cast<const uint8_t *>(password.constData()), workFactor,
                       static_cast<size_t>(salt.size()),
                       reinterpret_cast<const uint8_t *>(salt.constData()),
                       static_cast<size_t>(key.size()), reinterpret_cast<uint8_t *>(key.data()));
    return key;
}

QByteArray freshSalt()
{
    std::array<quint32, DigestForm::kSaltBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    return QByteArray(reinterpret_cast<const char *>(words.data()), DigestForm::kSaltBytes);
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
Result<QByteArray> decodeLegacy(const QString &text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        const int high = hexDigit(text.at(i));
        const int low = hexDigit(text.at(i + 1));
        if (high < 0 || low < 0)
            return Error::failed(QStringLiteral("'$") % text.mid(i, 2) % QStringLiteral("' は整数ではありません"));
        bytes.append(static_cast<char>((high * 16 + low - kLegacyOffset) & 0xFF));
    }
    return bytes;
}

} // namespace

PasswordCodec::PasswordCodec(unsigned workFactor) : m_workFactor(std::max(workFactor, 1u)) {}

Result<QString> PasswordCodec::Protect(const QString &plain) const
{
    const std::optional<QByteArray> bytes = cp932::encodeExact(plain);
    if (!bytes)
        return Error::failed(QStringLiteral("その文字はﾊﾟｽﾜｰﾄﾞに使用できません。"));
    return protectBytes(*bytes);
}

QString PasswordCodec::protectBytes(const QByteArray &password) const
{
    if (password.isEmpty())
        return {};
    const QByteArray salt = freshSalt();
    return DigestForm{m_workFactor, salt, derive(password, m_workFactor, salt)}.text();
}

Result<QString> PasswordCodec::Adopt(const QString &text) const
{
    if (text.isEmpty() || DigestForm::hasSchemeTag(text))
        return text;
    // A legacy text without a password: no decimal digit, or the digits are one zero.
    if (NormalizeDigits(text, 0) == QLatin1String("0"))
        return QString();
    const Result<QByteArray> password = decodeLegacy(text);
    if (!password)
        return password.error();
    return protectBytes(*password);
}

bool PasswordCodec::Matches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return typed.isEmpty();
    const std::optional<DigestForm> digest = DigestForm::parse(stored);
    const std::optional<QByteArray> typedBytes = cp932::encodeExact(typed);
    if (!digest || !typedBytes)
        return false;
    const QByteArray key = derive(*typedBytes, digest->workFactor, digest->salt);
    return memeql_sec(key.constData(), digest->key.constData(), static_cast<size_t>(key.size())) != 0;
}

} // namespace orvane
