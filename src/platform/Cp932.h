#pragma once

#include "platform/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace orvane::cp932 {

// Whether ICU has the Windows-31J converter; the program checks this once at start and
// does not run without it (then every conversion gives the empty result).
Status available();

// Windows-31J (the Windows form of Shift-JIS), through ICU. Characters without a CP932
// form become "?" on encoding; invalid bytes become U+FFFD on decoding.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);
// The exact CP932 form of the text, or nothing when a character has none that decodes back
// to it (no substitution, no best-fit fallback): for bytes that must stand for the text
// itself, such as a password's.
std::optional<QByteArray> encodeExact(const QString &text);

// Bytes the text takes in CP932.
int byteCount(const QString &text);
// True when every character of the text has a CP932 form.
bool canEncode(const QString &text);
// The longest prefix of CP932 bytes within maxBytes that ends on a character boundary.
QByteArray cutAtCharacter(QByteArrayView bytes, qsizetype maxBytes);
// The longest prefix of text, cut at a character boundary, whose CP932 form fits maxBytes.
QString truncateToBytes(const QString &text, int maxBytes);

} // namespace orvane::cp932
