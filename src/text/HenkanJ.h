#pragma once

#include <QString>

namespace orvane {

// Width conversion between half-width and full-width forms of Japanese text, as the
// program's Shift-JIS text is typed: digits and Latin letters, the 39 paired symbols,
// and katakana with their voiced and semi-voiced marks.

// Half-width to full-width: ASCII letters and digits, paired symbols, half-width
// katakana (joining a following voicing mark where the kana takes it).
QString ToFullWidth(const QString &text);

// Full-width to half-width: hiragana and katakana to half-width katakana (voicing
// marks split off), paired symbols, full-width letters and digits.
QString ToHalfWidth(const QString &text);

// The decimal digits of the width-normalised text, in order; the fallback in decimal
// when there are none. Signs, points and spaces are dropped: "-5" gives "5".
QString NormalizeDigits(const QString &text, int fallback);

// NormalizeDigits read as an integer (leading zeros and overlong digit runs handled);
// values beyond the int range saturate.
int NormalizedNumber(const QString &text, int fallback);

} // namespace orvane
