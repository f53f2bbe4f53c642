/*
 * Converts settings-file values between their text forms and program values: integers in decimal
 * or "$"-prefixed hex, colours by identifier or number, font styles as letters, and multi-line
 * texts joined by a three-character separator. A parse returns nothing rather than a partial
 * value. Reading and writing colours share one table searched from its start, so a value is
 * written as the first identifier whose value it equals. Trimming treats every code unit up to
 * U+0020 as blank.
 */
#include "document/ValueForms.h"

#include <algorithm>
#include <array>
#include <limits>

namespace orvane {
namespace {

// The separator of multi-line values: vertical bar, backslash, vertical bar.
const QString kLineSeparator = QStringLiteral("|\\|");

// One identifier and its colour value; the name is compared without regard to ASCII case when a
// value is read.
struct ColourName {
    const char *name;
    Colour value;
};

// Both directions search this table from its first entry, and a text is matched against every
// identifier before any number is tried.
constexpr std::array<ColourName, 42> kColourNames = {{
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clNone", kNoColour},
    {"clScrollBar", kSystemColourBase + 0}, {"clBackground", kSystemColourBase + 1},
    {"clActiveCaption", kSystemColourBase + 2}, {"clInactiveCaption", kSystemColourBase + 3},
    {"clMenu", kSystemColourBase + 4}, {"clWindow", kSystemColourBase + 5},
    {"clWindowFrame", kSystemColourBase + 6}, {"clMenuText", kSystemColourBase + 7},
    {"clWindowText", kSystemColourBase + 8}, {"clCaptionText", kSystemColourBase + 9},
    {"clActiveBorder", kSystemColourBase + 10}, {"clInactiveBorder", kSystemColourBase + 11},
    {"clAppWorkSpace", kSystemColourBase + 12}, {"clHighlight", kSystemColourBase + 13},
    {"clHighlightText", kSystemColourBase + 14}, {"clBtnFace", kSystemColourBase + 15},
    {"clBtnShadow", kSystemColourBase + 16}, {"clGrayText", kSystemColourBase + 17},
    {"clBtnText", kSystemColourBase + 18}, {"clInactiveCaptionText", kSystemColourBase + 19},
    {"clBtnHighlight", kSystemColourBase + 20}, {"cl3DDkShadow", kSystemColourBase + 21},
    {"cl3DLight", kSystemColourBase + 22}, {"clInfoText", kSystemColourBase + 23},
    {"clInfoBk", kSystemColourBase + 24},
}};

// The value of one hex digit in either letter case, or -1 for any other character, which parseHex
// takes as a failure.
int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// Hexadecimal digits worth at most 32 bits, taken as a signed 32-bit pattern.
std::optional<int> parseHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The value is held in 64 bits so the check after each digit catches an overrun past 32 bits
    // before it can wrap; leading zeros pass because only the value is limited, not the digit
    // count.
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = hexValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<quint64>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    // The 32 bits are reinterpreted as signed: "$FFFFFFFF" gives -1 and "$80000000" gives the
    // lowest int.
    return static_cast<int>(static_cast<quint32>(value));
}

std::optional<int> parseDecimal(QStringView text)
{
    // One sign character is allowed; "-" or "+" alone leaves empty text and fails.
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // The bound is INT_MAX + 1 so the magnitude of the lowest int, 2147483648, still passes,
        // and checking after each digit keeps value from overflowing 64 bits.
        if (value > std::numeric_limits<int>::max() + qint64(1))
            return std::nullopt;
    }
    value = negative ? -value : value;
    // After negation only a positive value can be out of range: "2147483648" fails here while
    // "-2147483648" passes.
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QStringList piecesBeforeSeparators(const QString &value)
{
    // split keeps empty pieces, so "a|\|b|\|" gives a, b and an empty last piece, while text
    // without the separator gives one piece, whose removal leaves an empty list.
    QStringList pieces = value.split(kLineSeparator);
    pieces.removeLast();   // the text after the last separator
    return pieces;
}

} // namespace

bool sameAsciiText(const QString &text, QLatin1StringView name)
{
    // Only ASCII letters fold: Unicode case folding would let other letters match.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }) &&
           text.compare(name, Qt::CaseInsensitive) == 0;
}

std::optional<int> parseInteger(const QString &text)
{
    // A lone "$" fails because parseHex refuses empty digits.
    if (text.startsWith(u'$'))
        return parseHex(QStringView(text).mid(1));
    return parseDecimal(text);
}

std::optional<Colour> parseColour(const QString &text)
{
    // "CLRED" or "clred" returns the value of "clRed"; only when no name matches is the text read
    // as a decimal or $hex integer and cast to Colour.
    for (const ColourName &entry : kColourNames) {
        if (sameAsciiText(text, QLatin1StringView(entry.name)))
            return entry.value;
    }
    if (const auto value = parseInteger(text))
        return static_cast<Colour>(*value);
    return std::nullopt;
}

QString colourText(Colour colour)
{
    // The first entry with exactly this value gives the name; any value not in the table falls
    // back to its hex form.
    for (const ColourName &entry : kColourNames) {
        if (entry.value == colour)
            return QLatin1String(entry.name);
    }
    return hexColourText(colour);
}

QString hexColourText(Colour colour)
{
    // The number is padded to eight digits and upper-cased before "$" is added, so 255 gives
    // "$000000FF".
    return QLatin1Char('$') % QStringLiteral("%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

QString styleLetters(const FontStyle &style)
{
    QString letters;
    if (style.bold)
        letters += QLatin1Char('B');
    if (style.italic)
        letters += QLatin1Char('I');
    if (style.underline)
        letters += QLatin1Char('U');
    if (style.strikeout)
        letters += QLatin1Char('S');
    return letters;
}

FontStyle parseStyleLetters(const QString &text)
{
    // Only upper-case letters count, and their order and repeats do not matter: "SB" and "BBS"
    // both give bold and strikeout.
    return FontStyle{.bold = text.contains(QLatin1Char('B')),
                     .italic = text.contains(QLatin1Char('I')),
                     .underline = text.contains(QLatin1Char('U')),
                     .strikeout = text.contains(QLatin1Char('S'))};
}

QString joinTrimmedLines(const QStringList &lines)
{
    QString value;
    // Every line, the last included, ends with the separator, so {"a", " b "} gives "a|\|b|\|" and
    // an empty list gives empty text.
    for (const QString &line : lines)
        value += trimmedText(line) % kLineSeparator;
    return value;
}

QStringList splitTrimmedLines(const QString &value)
{
    // Without a separator the whole value is one trimmed line, so empty text gives one empty line,
    // not an empty list.
    if (!value.contains(kLineSeparator))
        return {trimmedText(value)};
    QStringList lines = piecesBeforeSeparators(value);
    for (QString &line : lines)
        line = trimmedText(line);
    return lines;
}

QString joinLines(const QStringList &lines)
{
    // The leading separator lets splitLines tell an empty list, which is just the separator, from
    // one empty line, which is the separator twice.
    QString value = kLineSeparator;
    for (const QString &line : lines)
        value += line % kLineSeparator;
    return value;
}

QStringList splitLines(const QString &value)
{
    // Text without the leading separator is split as it stands; text after the last separator is
    // dropped, and so is text that has no separator at all.
    return piecesBeforeSeparators(value.startsWith(kLineSeparator) ? value.mid(kLineSeparator.size())
                                                                   : value);
}

QString trimmedText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Both loops stop where begin meets end, so text made only of blanks gives an empty string.
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace orvane
