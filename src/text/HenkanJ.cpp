/*
 * Converts Japanese text between half-width and full-width forms, and pulls a number out of typed
 * digit text. ToFullWidth walks the text once and joins a half-width kana with a following voicing
 * mark. ToHalfWidth looks up a reverse table that is built once from the same kana string. Both
 * share the paired symbol arrays, matched by index. NormalizedNumber builds on NormalizeDigits and
 * clamps the result to the int range.
 */
#include "text/HenkanJ.h"

#include <QHash>

#include <array>
#include <limits>

namespace orvane {
namespace {

constexpr char16_t kVoicedMark = 0xFF9E;     // ﾞ
constexpr char16_t kSemiVoicedMark = 0xFF9F; // ﾟ
constexpr char16_t kFullVoiced = 0x309B;     // ゛
constexpr char16_t kFullSemiVoiced = 0x309C; // ゜

// The 39 symbol pairs, by position.
constexpr std::array<char16_t, 39> kHalfSymbols = {
    u' ',   u'!',   u'"',   u'#',   u'$',   u'%',   u'&',   u'\'',  u'(',   u')',
    u'=',   u'`',   u'|',   u'-',   u'^',   u'\\',  u'~',   u'{',   u'@',   u'[',
    u'+',   u'*',   u'}',   u';',   u':',   u']',   u'<',   u'>',   u'?',   u'_',
    0xFF64, 0xFF61, 0xFF65, u',',   u'.',   u'/',   0xFF70, 0xFF62, 0xFF63};
// Each entry is the full-width partner of the kHalfSymbols entry at the same index, and
// symbolIndex results are used across the two arrays, so both must keep the same length and order.
constexpr std::array<char16_t, 39> kFullSymbols = {
    0x3000, 0xFF01, 0x201D, 0xFF03, 0xFF04, 0xFF05, 0xFF06, 0x2019, 0xFF08, 0xFF09,
    0xFF1D, 0x2018, 0xFF5C, 0xFF0D, 0xFF3E, 0xFFE5, 0xFFE3, 0xFF5B, 0xFF20, 0xFF3B,
    0xFF0B, 0xFF0A, 0xFF5D, 0xFF1B, 0xFF1A, 0xFF3D, 0xFF1C, 0xFF1E, 0xFF1F, 0xFF3F,
    0x3001, 0x3002, 0x30FB, 0xFF0C, 0xFF0E, 0xFF0F, 0x30FC, 0x300C, 0x300D};

// Full-width katakana for the half-width kana U+FF66 (ｦ) to U+FF9D (ﾝ); U+FF70 (ｰ) is a
// symbol and has no entry here.
constexpr char16_t kKanaFromHalf[] =
    u"ヲァィゥェォャュョッ\0アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン";

// U+FF70 is left out because it is converted as a symbol and its slot in kKanaFromHalf is the
// embedded \0.
bool isConvertibleHalfKana(char16_t c)
{
    return (c >= 0xFF66 && c <= 0xFF6F) || (c >= 0xFF71 && c <= 0xFF9D);
}

char16_t fullKanaFor(char16_t halfKana)
{
    // Precondition: isConvertibleHalfKana(halfKana); otherwise the index falls outside the table
    // or lands on the \0 slot.
    return kKanaFromHalf[halfKana - 0xFF66];
}

// ｶ to ﾄ and ﾊ to ﾎ take the voiced mark; ﾊ to ﾎ the semi-voiced mark.
bool takesVoiced(char16_t halfKana)
{
    // The voiced and semi-voiced full-width kana sit right after their base form, so callers use
    // full + 1 and full + 2; for example ﾊ gives ハ, バ and パ.
    return (halfKana >= 0xFF76 && halfKana <= 0xFF84) || (halfKana >= 0xFF8A && halfKana <= 0xFF8E);
}

bool takesSemiVoiced(char16_t halfKana)
{
    return halfKana >= 0xFF8A && halfKana <= 0xFF8E;
}

// Linear scan; returns -1 when c is not in the list, which callers test with k >= 0.
int symbolIndex(const std::array<char16_t, 39> &list, char16_t c)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == c)
            return static_cast<int>(i);
    }
    return -1;
}

// Full-width katakana (and hiragana, through their katakana) to half-width text.
const QHash<char16_t, QString> &halfFromKatakana()
{
    // The static local is built on first use only, and C++ makes that first initialisation
    // thread-safe.
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t half = 0xFF66; half <= 0xFF9D; ++half) {
            if (!isConvertibleHalfKana(half))
                continue;
            const char16_t full = fullKanaFor(half);
            // Reverses kKanaFromHalf, adding the voiced (+1) and semi-voiced (+2) full-width forms
            // as two-character half-width strings.
            t.insert(full, QString(QChar(half)));
            if (takesVoiced(half))
                t.insert(static_cast<char16_t>(full + 1), QString(QChar(half)) + QChar(kVoicedMark));
            if (takesSemiVoiced(half))
                t.insert(static_cast<char16_t>(full + 2), QString(QChar(half)) + QChar(kSemiVoicedMark));
        }
        // Near forms for kana without a half-width form of their own.
        t.insert(u'ヴ', QStringLiteral("ｳﾞ"));
        t.insert(u'ヮ', QStringLiteral("ﾜ"));
        t.insert(u'ヰ', QStringLiteral("ｲ"));
        t.insert(u'ヱ', QStringLiteral("ｴ"));
        t.insert(u'ヵ', QStringLiteral("ｶ"));
        t.insert(u'ヶ', QStringLiteral("ｹ"));
        t.insert(u'ヲ', QStringLiteral("ｵ"));
        return t;
    }();
    return table;
}

} // namespace

QString ToFullWidth(const QString &text)
{
    QString out;
    // The output is never longer than the input: each character gives one character, and a kana
    // with a mark gives one or two for two.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) {
            // ASCII letters and digits move by a fixed offset into the full-width block, for
            // example 'A' 0x41 becomes 0xFF21.
            out += QChar(static_cast<char16_t>(c - 0x20 + 0xFF00));
        } else if (isConvertibleHalfKana(c)) {
            const char16_t full = fullKanaFor(c);
            // At the end of the text next is 0, which matches neither mark, so the kana is emitted
            // alone.
            const char16_t next = i + 1 < text.size() ? text.at(i + 1).unicode() : 0;
            if (next == kVoicedMark && takesVoiced(c)) {
                out += QChar(static_cast<char16_t>(full + 1));
                ++i;
            } else if (next == kSemiVoicedMark && takesSemiVoiced(c)) {
                out += QChar(static_cast<char16_t>(full + 2));
                ++i;
            } else if (next == kVoicedMark || next == kSemiVoicedMark) {
                out += QChar(full);
                out += QChar(next == kVoicedMark ? kFullVoiced : kFullSemiVoiced);
                ++i;
            } else {
                out += QChar(full);
            }
        } else if (const int k = symbolIndex(kHalfSymbols, c); k >= 0) {
            out += QChar(kFullSymbols[static_cast<size_t>(k)]);
        } else {
            // Everything else passes through unchanged.
            out += QChar(c);
        }
    }
    return out;
}

QString ToHalfWidth(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        char16_t c = ch.unicode();
        // Hiragana U+3041..U+3093 share their sound with katakana 0x60 further on.
        if (c >= 0x3041 && c <= 0x3093)
            c = static_cast<char16_t>(c + 0x60);
        // Hiragana already moved into this range take the katakana path, for example ぱ U+3071
        // becomes パ U+30D1 and then "ﾊﾟ". A kana missing from the table is emitted as the original
        // character ch, not the shifted one.
        if (c >= 0x30A1 && c <= 0x30F6) {
            const auto half = halfFromKatakana().constFind(c);
            out += half != halfFromKatakana().cend() ? half.value() : QString(ch);
        } else if (const int k = symbolIndex(kFullSymbols, c); k >= 0) {
            out += QChar(kHalfSymbols[static_cast<size_t>(k)]);
        } else if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
                   (c >= 0xFF41 && c <= 0xFF5A)) {
            // Inverse of the ToFullWidth offset: 0xFF21 becomes 'A'.
            out += QChar(static_cast<char16_t>(c - 0xFF00 + 0x20));
        } else {
            out += ch;
        }
    }
    return out;
}

QString NormalizeDigits(const QString &text, int fallback)
{
    // Only ASCII and full-width digits are kept, in order, so "１２a3" gives "123".
    QString digits;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            digits += QChar(c);
        else if (c >= 0xFF10 && c <= 0xFF19)
            digits += QChar(static_cast<char16_t>(c - 0xFF10 + u'0'));
    }
    // The fallback is only used when no digit was found, and it is written with its sign, so -5
    // gives "-5".
    return digits.isEmpty() ? QString::number(fallback) : digits;
}

int NormalizedNumber(const QString &text, int fallback)
{
    const QString digits = NormalizeDigits(text, fallback);
    bool ok = false;
    // toLongLong accepts leading zeros ("007" gives 7), but fails on runs too long for a
    // qlonglong.
    const qlonglong value = digits.toLongLong(&ok);
    if (ok && value <= std::numeric_limits<int>::max() && value >= std::numeric_limits<int>::min())
        return static_cast<int>(value);
    if (!ok && digits.startsWith(QLatin1Char('-')))
        return fallback;
    // Reached both for values above INT_MAX such as "3000000000" and for failed parses such as
    // twenty nines, so both saturate upward.
    return std::numeric_limits<int>::max();
}

} // namespace orvane
