/*
 * Checks a log comment before the dialog closes: the compulsory-and-empty test comes first, then
 * each character is tried against CP932.
 */
#include "output/LogComment.h"

#include "platform/Cp932.h"

namespace orvane {

std::optional<QString> logCommentProblem(const QString &comment, bool compulsory)
{
    if (compulsory && comment.isEmpty())
        return QStringLiteral("コメントを入力しないと次へ進めません。");
    QString unwritable;
    for (qsizetype i = 0; i < comment.size();) {
        // A surrogate pair is tested as one character; a high surrogate at the very end is tested
        // alone.
        const qsizetype length = comment.at(i).isHighSurrogate() && i + 1 < comment.size() ? 2 : 1;
        const QString character = comment.mid(i, length);
        // Each unwritable character is listed once, in the order first met, however often it
        // occurs.
        if (!cp932::canEncode(character) && !unwritable.contains(character))
            unwritable += character;
        i += length;
    }
    if (unwritable.isEmpty())
        return std::nullopt;
    return QStringLiteral("次の文字はﾛｸﾞに記録できません。\r\n%1\r\n\r\nその文字を除いてから OK を押して下さい。").arg(unwritable);
}

} // namespace orvane
