/*
 * Splits text into drawing units and tests for blank ones, working on UTF-16 code units.
 */
#include "render/Characters.h"

namespace orvane {

QStringList SplitCharacters(const QString &text)
{
    QStringList characters;
    characters.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate that no low surrogate follows stays a character on its own.
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size()
                          && text.at(i + 1).isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return characters;
}

bool IsBlankCharacter(const QString &character)
{
    return character.size() == 1 && character.at(0).unicode() <= u' ';
}

} // namespace orvane
