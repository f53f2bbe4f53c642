#pragma once

#include <QByteArray>
#include <QString>

namespace orvane::cp932 {

// Windows-31J (the Windows form of Shift-JIS), through ICU. Characters without a CP932
// form become "?" on encoding; invalid bytes become U+FFFD on decoding.
QByteArray encode(const QString &text);
QString decode(const QByteArray &bytes);

// Bytes the text takes in CP932.
int byteCount(const QString &text);
// True when every character of the text has a CP932 form.
bool canEncode(const QString &text);
// The longest prefix of text, cut at a character boundary, whose CP932 form fits maxBytes.
QString truncateToBytes(const QString &text, int maxBytes);

} // namespace orvane::cp932
