/*
 * Finds the index of the first line, from a start index on, that contains a text case-sensitively.
 */
#include "text/LineSearch.h"

#include <QStringMatcher>

namespace orvane {

std::optional<qsizetype> findLineContaining(const QStringList &lines, qsizetype from, const QString &text)
{
    if (text.isEmpty() || from < 0)
        return std::nullopt;
    // Built once and reused for every line, instead of searching each line from scratch.
    const QStringMatcher matcher(text, Qt::CaseSensitive);
    for (qsizetype i = from; i < lines.size(); ++i) {
        if (matcher.indexIn(lines.at(i)) >= 0)
            return i;
    }
    return std::nullopt;
}

} // namespace orvane
