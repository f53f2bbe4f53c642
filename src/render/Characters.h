#pragma once

#include <QString>
#include <QStringList>

namespace orvane {

// The characters of a text as the renderers draw them one by one: a surrogate pair is
// one character, as a two-byte Shift-JIS character is.
QStringList SplitCharacters(const QString &text);

// A character that trimming removes: a half-width space or a control character. An
// ideographic space is not blank.
bool IsBlankCharacter(const QString &character);

} // namespace orvane
