#include "platform/FontResolver.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QList>

#include <utility>

namespace orvane {
namespace {

// The rows come from data/fontconfig/windows-faces.tsv, which also makes the fontconfig
// alias installed for other programs, so both choose the same face. In the table's order:
// the Japanese names of a stand-in come before its English ones.
const QList<std::pair<QString, QString>> &windowsFaceRows()
{
    static const QList<std::pair<QString, QString>> rows = {
#include "platform/WindowsFaces.inc"
    };
    return rows;
}

const QHash<QString, QString> &windowsFaces()
{
    static const QHash<QString, QString> faces(windowsFaceRows().cbegin(), windowsFaceRows().cend());
    return faces;
}

} // namespace

void FontResolver::installSubstitutions()
{
    for (auto it = windowsFaces().cbegin(); it != windowsFaces().cend(); ++it)
        QFont::insertSubstitution(it.key(), it.value());
}

QString FontResolver::fallbackFamily()
{
    return QStringLiteral("IPAPMincho");
}

QString FontResolver::faceForChosenFamily(const QString &family, const QString &current)
{
    if (windowsFaces().contains(current) && familyFor(current) == family)
        return current;
    for (const auto &[face, standIn] : windowsFaceRows())
        if (standIn == family)
            return face;
    return family;
}

QString FontResolver::familyFor(const QString &face)
{
    QString name = face;
    if (name.startsWith(QLatin1Char('@')))
        name.remove(0, 1);
    const auto mapped = windowsFaces().constFind(name);
    if (mapped != windowsFaces().cend())
        return mapped.value();
    if (!name.isEmpty() && QFontDatabase::hasFamily(name))
        return name;
    return fallbackFamily();
}

} // namespace orvane
