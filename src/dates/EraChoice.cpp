/*
 * Checks an era-dialog choice against what a CP932 settings file can hold, and lists the era marks
 * ICU's Japanese calendar knows. checkEraChoice tests each mark one character at a time through
 * firstUnwritable. eraMarks reads ICU's era symbols and converts them with fromIcu.
 */
#include "dates/EraChoice.h"

#include "platform/Cp932.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>

namespace orvane {
namespace {

// 明治 in ICU's Japanese calendar: the first era of the modern calendar.
constexpr int kMeijiEra = 232;

QString firstUnwritable(const QString &text)
{
    for (int i = 0; i < text.size();) {
        // A high surrogate with a unit after it is taken as a pair, so a character outside the BMP
        // is tested whole.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!cp932::canEncode(character))
            return character;
        i += length;
    }
    return {};
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace

Status checkEraChoice(const EraSettings &era)
{
    if (era.NengoSet == QStringLiteral("和暦") && era.NengoMoji.isEmpty())
        return Error::failed(QStringLiteral("和暦の場合は、年号識別を入力して下さい。"));
    for (const QString &mark : {era.NengoMoji, era.NengoRyaku}) {
        const QString unwritable = firstUnwritable(mark);
        // The era mark is tested before the abbreviation mark, and only the first unwritable
        // character is named.
        if (!unwritable.isEmpty())
            return Error::failed(
                QStringLiteral("「%1」は設定ﾌｧｲﾙに保存できない文字です。\r\n別の文字を入力して下さい。")
                    .arg(unwritable));
    }
    return {};
}

QStringList eraMarks()
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols symbols(icu::Locale("ja_JP"), "japanese", status);
    if (U_FAILURE(status))
        return {};
    int32_t shortCount = 0;
    int32_t nameCount = 0;
    const icu::UnicodeString *shortMarks = symbols.getNarrowEras(shortCount);
    const icu::UnicodeString *names = symbols.getEras(nameCount);
    QStringList marks;
    // Walking from the last era down gives newest first. Using the smaller count keeps both arrays
    // in range, and a mark already listed is skipped.
    for (int era = std::min(shortCount, nameCount) - 1; era >= kMeijiEra; --era) {
        for (const QString &mark : {fromIcu(shortMarks[era]), fromIcu(names[era])}) {
            if (!mark.isEmpty() && !marks.contains(mark))
                marks << mark;
        }
    }
    return marks;
}

} // namespace orvane
