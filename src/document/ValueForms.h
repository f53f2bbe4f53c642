#pragma once

#include "document/Colour.h"
#include "document/StampDocument.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orvane {

// The text forms of settings-file values, shared by the reader and the writer.

// Equal to an ASCII name, letter case aside.
bool sameAsciiText(const QString &text, QLatin1StringView name);

// A decimal integer with an optional sign, or "$" followed by up to 32 bits of
// hexadecimal digits; nothing for anything else.
std::optional<int> parseInteger(const QString &text);

// A colour identifier ("clRed", compared without regard to ASCII case) or an integer.
std::optional<Colour> parseColour(const QString &text);
// The colour's identifier when it has one, else its hex form.
QString colourText(Colour colour);
// "$" and eight upper-case hexadecimal digits.
QString hexColourText(Colour colour);

// "B", "I", "U", "S" for the styles that are set, in that order.
QString styleLetters(const FontStyle &style);
// Each of the four upper-case letters anywhere in the text turns its style on.
FontStyle parseStyleLetters(const QString &text);

// Multi-line texts whose lines are trimmed: every line followed by the separator.
QString joinTrimmedLines(const QStringList &lines);
// A value without separator is one line; otherwise every piece followed by a separator.
QStringList splitTrimmedLines(const QString &value);
// Multi-line texts kept as typed: the separator, then every line followed by it.
QString joinLines(const QStringList &lines);
// A leading separator is dropped; then every piece followed by a separator is a line.
QStringList splitLines(const QString &value);

// Blanks and control characters (up to U+0020) removed from both ends.
QString trimmedText(const QString &text);

} // namespace orvane
