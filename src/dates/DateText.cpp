/*
 * Turns a date into the date band's text in the western, era-year or English style, taking the era
 * year from ICU's Japanese calendar. BuildDateTextWithOffset clamps the offset before calling
 * BuildDateText. normalisedEra settles unknown style and digit values before they reach it.
 */
#include "dates/DateText.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/ucal.h>

#include <algorithm>
#include <memory>

namespace orvane {

MonthNames::MonthNames()
    : m_names{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
              QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
              QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")}
{
}

void MonthNames::applyForm(const QString &monthForm)
{
    // Lower-casing first makes "Upper" or "UPPER" count as "upper".
    const QString form = monthForm.toLower();
    for (QString &n : m_names) {
        if (form == QLatin1String("upper"))
            n = n.toUpper();
        else if (form == QLatin1String("lower"))
            n = n.toLower();
    }
}

QString eraYear(const QDate &date)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> cal(
        icu::Calendar::createInstance(icu::Locale("ja_JP@calendar=japanese"), status));
    // Without an ICU calendar, the Gregorian two-digit year is returned instead.
    if (U_FAILURE(status) || !cal)
        return date.toString(QStringLiteral("yy"));
    // Clearing drops the current time the calendar starts with, and ICU months count from zero.
    cal->clear();
    cal->set(date.year(), date.month() - 1, date.day());
    // The Japanese calendar's fields are set in Gregorian terms through EXTENDED_YEAR.
    cal->set(UCAL_EXTENDED_YEAR, date.year());
    const int year = cal->get(UCAL_YEAR, status);
    if (U_FAILURE(status))
        return date.toString(QStringLiteral("yy"));
    // Era year 1 gives "01".
    return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

QString BuildDateText(const QDate &date, const EraSettings &era, const MonthNames &months)
{
    const QString mm = date.toString(QStringLiteral("MM"));
    const QString dd = date.toString(QStringLiteral("dd"));
    // For example, mark "H" and era year 3 on 1 June give "H03.06.01".
    if (era.NengoSet == QStringLiteral("和暦"))
        return era.NengoMoji + eraYear(date) + QLatin1Char('.') + mm + QLatin1Char('.') + dd;
    if (era.NengoSet == QStringLiteral("英風")) {
        const QString head = dd + QLatin1Char('.') + months.name(date.month()) + QLatin1Char('.');
        // Only "2" gives the abbreviation mark and two digits ("01.Jun.'19" for 1 June 2019 with
        // the defaults). Any other value gives the full year.
        if (era.NengoKeta == QLatin1String("2"))
            return head + era.NengoRyaku + date.toString(QStringLiteral("yy"));
        return head + date.toString(QStringLiteral("yyyy"));
    }
    // Here only "4" gives four digits. Anything else gives "'19.06.01" with the default mark.
    if (era.NengoKeta == QLatin1String("4"))
        return date.toString(QStringLiteral("yyyy")) + QLatin1Char('.') + mm + QLatin1Char('.') + dd;
    return era.NengoRyaku + date.toString(QStringLiteral("yy")) + QLatin1Char('.') + mm + QLatin1Char('.') + dd;
}

QString BuildDateTextWithOffset(const QDate &today, int offset, const EraSettings &era, const MonthNames &months)
{
    // An offset of 1000 moves the date only 400 days.
    return BuildDateText(today.addDays(std::clamp(offset, kMinDayOffset, kMaxDayOffset)), era, months);
}

EraSettings normalisedEra(EraSettings era)
{
    if (era.NengoSet != QStringLiteral("和暦") && era.NengoSet != QStringLiteral("英風"))
        era.NengoSet = QStringLiteral("西暦");
    // Only the western style has its digits forced to "4" or "2"; the other two styles keep
    // whatever NengoKeta they had.
    if (era.NengoSet == QStringLiteral("西暦") && era.NengoKeta != QLatin1String("4"))
        era.NengoKeta = QStringLiteral("2");
    return era;
}

} // namespace orvane
