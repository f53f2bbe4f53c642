/*
 * Converts file names between the system's bytes and QString so that any byte sequence makes the
 * round trip. Valid UTF-8 decodes normally. Each byte that does not start a valid UTF-8 character
 * becomes a lone code unit U+DC80–U+DCFF, and encoding turns such a unit back into its byte. The
 * current folder is read through the same decoding.
 */
#include "platform/FileNames.h"

#include <climits>
#include <cstring>

#include <unistd.h>

namespace orvane {
namespace {

// Added to an undecodable byte to escape it. Bytes below 0x80 are always valid, so escapes fall in
// U+DC80–U+DCFF.
constexpr char16_t kEscapeBase = 0xDC00;

bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// The length of the valid UTF-8 character at the start of bytes, and its code point;
// 0 when the bytes there are not one.
int utf8Character(QByteArrayView bytes, char32_t &codePoint)
{
    const auto at = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = at(0);
    int length;
    char32_t min;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // A character cut off by the end of the data is invalid, and its lead byte is escaped.
    if (bytes.size() < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(at(i)))
            return 0;
        codePoint = (codePoint << 6) | (at(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        char32_t c = 0;
        const int length = utf8Character(bytes.sliced(i), c);
        if (length == 0) {
            // Only this byte is escaped and decoding restarts at the next one, so a valid
            // character after a bad byte is still read: bytes FF 41 give U+DCFF then "A".
            name += QChar(static_cast<char16_t>(kEscapeBase | static_cast<unsigned char>(bytes.at(i))));
            ++i;
            continue;
        }
        if (c < 0x10000) {
            name += QChar(static_cast<char16_t>(c));
        } else {
            // Characters above U+FFFF become a surrogate pair: U+1F600 gives v = 0xF600, so D83D
            // then DE00.
            const char32_t v = c - 0x10000;
            name += QChar(static_cast<char16_t>(0xD800 | (v >> 10)));
            name += QChar(static_cast<char16_t>(0xDC00 | (v & 0x3FF)));
        }
        i += length;
    }
    return name;
}

QByteArray encodeFileName(QStringView name)
{
    QByteArray out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        // A proper surrogate pair is encoded as the one character it stands for, before any escape
        // check.
        if (QChar::isHighSurrogate(u) && i + 1 < name.size() && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            appendUtf8(out, QChar::surrogateToUcs4(u, name.at(i + 1).unicode()));
            ++i;
        } else if (u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF) {
            // A lone escape unit returns its original byte: U+DCFF gives 0xFF.
            out += static_cast<char>(u - kEscapeBase);
        } else if (QChar::isSurrogate(u)) {
            // Any other lone surrogate has no UTF-8 form and is written as U+FFFD.
            appendUtf8(out, QChar::ReplacementCharacter);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

QString currentFolder()
{
    char buffer[PATH_MAX];
    // When getcwd fails, for instance on a path longer than the buffer, the result is an empty
    // string.
    return ::getcwd(buffer, sizeof buffer) ? decodeFileName(QByteArrayView(buffer, static_cast<qsizetype>(std::strlen(buffer)))) : QString();
}

} // namespace orvane
