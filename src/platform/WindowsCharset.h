#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVector>

namespace orvane {

// The 8-bit text of metafiles, in the code page of the font's character set (Shift-JIS
// is CP932; the default character set is taken as Japanese Windows' CP932 too).

// The text, and for every UTF-16 unit of it the offset of its first byte.
struct CharsetText {
    QString text;
    QVector<int> byteOffsets;
};
CharsetText decodeCharset(int charSet, QByteArrayView bytes);

// The bytes of the text, and for every UTF-16 unit the number of bytes written for it
// (the second unit of a surrogate pair counts 0). Characters without a form become "?".
struct CharsetBytes {
    QByteArray bytes;
    QVector<int> byteCounts;
};
CharsetBytes encodeCharset(int charSet, const QString &text);

// The character set to write text in: charSet when its code page holds every character,
// else Shift-JIS when CP932 does, else charSet.
int charsetFor(int charSet, const QString &text);

} // namespace orvane
