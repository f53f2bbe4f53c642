/*
 * Converts between the 8-bit text of metafiles and QString through ICU, choosing the code page
 * from a Windows character-set number and keeping a cache of converters for each thread. Decoding
 * records the source byte offset of each UTF-16 unit, and encoding records the byte count of each
 * unit, so callers can map positions between the two forms. charsetFor sends text through both
 * directions to pick a character set that loses nothing.
 */
#include "platform/WindowsCharset.h"

#include <unicode/ucnv.h>

#include <map>
#include <memory>
#include <string>

namespace orvane {
namespace {

// Any number not listed, 128 included, falls to windows-31j.
const char *codePageOf(int charSet)
{
    switch (charSet) {
    case 0: return "windows-1252";     // ANSI
    case 2: return "ISO-8859-1";       // symbol fonts: the bytes are the glyphs
    case 77: return "macintosh";
    case 129: return "windows-949";    // Hangul
    case 134: return "windows-936";    // GB2312
    case 136: return "windows-950";    // Big5
    case 161: return "windows-1253";
    case 162: return "windows-1254";
    case 163: return "windows-1258";
    case 177: return "windows-1255";
    case 178: return "windows-1256";
    case 186: return "windows-1257";
    case 204: return "windows-1251";
    case 222: return "windows-874";
    case 238: return "windows-1250";
    case 255: return "ibm-437";        // OEM
    default: return "windows-31j";     // Shift-JIS, and the default set of Japanese Windows
    }
}

struct ConverterDeleter {
    void operator()(UConverter *c) const { ucnv_close(c); }
};

// One converter per code page and thread (ICU converters are not thread-safe); the
// Shift-JIS one when ICU lacks the code page.
UConverter *converterFor(int charSet)
{
    // Keyed by code page name, so character sets that share a page share one converter; each entry
    // lives until its thread ends.
    thread_local std::map<std::string, std::unique_ptr<UConverter, ConverterDeleter>> converters;
    const std::string name = codePageOf(charSet);
    auto it = converters.find(name);
    if (it == converters.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<UConverter, ConverterDeleter> conv(ucnv_open(name.c_str(), &status));
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            conv.reset(ucnv_open("windows-31j", &status));
        }
        // Stores the fallback, or null when even that failed, under the requested name, so a
        // failed open is not tried again on later calls.
        it = converters.emplace(name, std::move(conv)).first;
    }
    if (it->second)
        ucnv_reset(it->second.get());
    return it->second.get();
}

} // namespace

CharsetText decodeCharset(int charSet, QByteArrayView bytes)
{
    CharsetText out;
    UConverter *conv = converterFor(charSet);
    if (!conv || bytes.isEmpty())
        return out;
    // Every byte gives at most two UTF-16 units.
    const qsizetype capacity = bytes.size() * 2 + 2;
    out.text.resize(capacity);
    out.byteOffsets.resize(capacity);
    auto *target = reinterpret_cast<UChar *>(out.text.data());
    UChar *const targetStart = target;
    const char *source = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    // With flush set to true, the input is treated as complete; offsets receives, for each unit
    // written, the index of its source byte.
    ucnv_toUnicode(conv, &target, targetStart + capacity, &source, bytes.data() + bytes.size(),
                   out.byteOffsets.data(), true, &status);
    // Any failure gives an empty text and offset list rather than a partial one.
    const qsizetype written = U_FAILURE(status) ? 0 : target - targetStart;
    out.text.resize(written);
    out.byteOffsets.resize(written);
    return out;
}

CharsetBytes encodeCharset(int charSet, const QString &text)
{
    CharsetBytes out;
    UConverter *conv = converterFor(charSet);
    if (!conv)
        return out;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(conv, "?", 1, &status);
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate followed by another unit is converted together with it as one
        // character; a lone one at the end is converted alone.
        const qsizetype units = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        char buffer[16];
        status = U_ZERO_ERROR;
        int32_t length = ucnv_fromUChars(conv, buffer, sizeof buffer,
                                         reinterpret_cast<const UChar *>(text.utf16() + i),
                                         static_cast<int32_t>(units), &status);
        if (U_FAILURE(status) || length <= 0) {
            buffer[0] = '?';
            length = 1;
        }
        out.bytes.append(buffer, length);
        out.byteCounts.append(length);
        // Keeps one byteCounts entry per UTF-16 unit: a character outside the BMP written as "?"
        // gives counts 1, 0.
        if (units == 2)
            out.byteCounts.append(0);
        i += units;
    }
    return out;
}

int charsetFor(int charSet, const QString &text)
{
    constexpr int kShiftJis = 128;
    // A set holds the text when encoding and then decoding gives the same string back; any "?"
    // substitution breaks the match.
    const auto holds = [&text](int set) { return decodeCharset(set, encodeCharset(set, text).bytes).text == text; };
    if (holds(charSet) || !holds(kShiftJis))
        return charSet;
    return kShiftJis;
}

} // namespace orvane
