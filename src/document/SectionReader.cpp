/*
 * Wraps one section of a ProfileFile so that each method fetches a key's value text and turns it
 * into a typed field, with a fallback for missing or bad text. Most methods fall back silently.
 * requiredColour and requiredInteger also append "[Section] Key" to the unusable list. The reader
 * holds both the file and that list by reference, so both must outlive it.
 */
#include "document/SectionReader.h"

#include "document/ValueForms.h"
#include "text/HenkanJ.h"

#include <algorithm>

namespace orvane {

SectionReader::SectionReader(const ProfileFile &file, QString section, QStringList &unusable)
    : m_file(file), m_section(std::move(section)), m_unusable(unusable)
{
}

QString SectionReader::text(const QByteArray &key) const
{
    // Keys are ASCII byte names widened with fromLatin1; a missing key reads as the empty text,
    // which the typed methods treat like any unusable value.
    return m_file.value(m_section, QString::fromLatin1(key));
}

int SectionReader::integer(const QByteArray &key, int fallback) const
{
    return parseInteger(text(key)).value_or(fallback);
}

int SectionReader::integerWithin(const QByteArray &key, int fallback, int minimum, int maximum) const
{
    // Clamps whatever integer gives, the fallback included, so 250 with range 0..200 gives 200.
    return std::clamp(integer(key, fallback), minimum, maximum);
}

QString SectionReader::typedNumber(const QByteArray &key, int fallback) const
{
    return NormalizeDigits(text(key), fallback);
}

int SectionReader::typedValue(const QByteArray &key, int fallback) const
{
    return NormalizedNumber(text(key), fallback);
}

bool SectionReader::flag(const QByteArray &key) const
{
    // Only exactly "1" is on; "0", empty or any other text is off.
    return text(key) == QLatin1String("1");
}

FontStyle SectionReader::style(const QByteArray &key) const
{
    return parseStyleLetters(text(key));
}

void SectionReader::colourInto(const QByteArray &key, Colour &field) const
{
    // Leaves the field untouched when the text is not a colour, unlike requiredColour, which lists
    // the key.
    if (const auto colour = parseColour(text(key)))
        field = *colour;
}

Colour SectionReader::requiredColour(const QByteArray &key, Colour resetDefault) const
{
    if (const auto colour = parseColour(text(key)))
        return *colour;
    markUnusable(key);
    return resetDefault;
}

int SectionReader::requiredInteger(const QByteArray &key, int resetDefault) const
{
    if (const auto value = parseInteger(text(key)))
        return *value;
    markUnusable(key);
    return resetDefault;
}

StampShape SectionReader::shape(const QByteArray &key) const
{
    // Only text matching "rectangle" gives Rectangle; empty and unknown values give Circle.
    return sameAsciiText(text(key), QLatin1StringView("rectangle")) ? StampShape::Rectangle
                                                                    : StampShape::Circle;
}

WritingDirection SectionReader::direction(const QByteArray &key) const
{
    // Likewise only "vertical" gives Vertical; any other value gives Horizontal.
    return sameAsciiText(text(key), QLatin1StringView("vertical")) ? WritingDirection::Vertical
                                                                   : WritingDirection::Horizontal;
}

QStringList SectionReader::trimmedLines(const QByteArray &key) const
{
    return splitTrimmedLines(text(key));
}

QStringList SectionReader::lines(const QByteArray &key) const
{
    return splitLines(text(key));
}

LabelSpec SectionReader::label(const QByteArray &prefix, int defaultSize) const
{
    LabelSpec label;
    label.X = integer(prefix + 'X', 0);
    label.Y = integer(prefix + 'Y', 0);
    label.S = integer(prefix + 'S', defaultSize);
    // Checking for empty first keeps a missing colour out of the unusable list; requiredColour
    // reads the key again.
    label.C = text(prefix + 'C').isEmpty() ? kBlack : requiredColour(prefix + 'C', kBlack);
    label.N = text(prefix + 'N');
    return label;
}

void SectionReader::markUnusable(const QByteArray &key) const
{
    // A const method that still appends through the reference member, so several readers built on
    // one list add to the same entries.
    m_unusable << QLatin1Char('[') % m_section % QStringLiteral("] ") % QString::fromLatin1(key);
}

} // namespace orvane
