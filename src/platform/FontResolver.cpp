#include "platform/FontResolver.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

namespace orvane {
namespace {

const QHash<QString, QString> &windowsFaces()
{
    static const QHash<QString, QString> faces = {
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("MS Mincho"), QStringLiteral("IPAMincho")},
        {QStringLiteral("MS PMincho"), QStringLiteral("IPAPMincho")},
        {QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")},
        {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ ＵＩ ゴシック"), QStringLiteral("IPAPGothic")},
    };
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
