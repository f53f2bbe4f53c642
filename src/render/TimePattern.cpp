/*
 * Expands a date-time pattern from left to right. At each position it counts the run of the same
 * letter, ignoring case, and the letter and run length pick the field. afterHour records whether
 * the last field token was an hour, so an m run right after an hour gives minutes. Separators and
 * quoted text leave afterHour unchanged.
 */
#include "render/TimePattern.h"

namespace orvane {
namespace {

QString twoOrOne(int value, qsizetype letters)
{
    // Two or more letters pad to two digits: minute 5 gives "05" for "mm" and "5" for "m".
    return letters >= 2 ? QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')) : QString::number(value);
}

bool startsWithMarker(QStringView rest)
{
    return rest.startsWith(u"am/pm", Qt::CaseInsensitive) || rest.startsWith(u"a/p", Qt::CaseInsensitive);
}

// Every later position is searched, not only the next token, so in "h:mm:ss am/pm" the hour is
// still 12-hour.
bool markerFollows(QStringView rest)
{
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (startsWithMarker(rest.mid(i)))
            return true;
    }
    return false;
}

} // namespace

QString formatTimePattern(const QDateTime &at, const QString &pattern)
{
    const QDate date = at.date();
    const QTime time = at.time();
    const bool afternoon = time.hour() >= 12;
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        const QChar c = rest.front();
        qsizetype run = 1;
        while (run < rest.size() && rest.at(run).toLower() == c.toLower())
            ++run;
        const QChar lower = c.toLower();
        // The markers are tested before the letter run, so the a of a marker never becomes literal
        // text. The output takes the pattern's own letters, so "AM/PM" in the afternoon gives
        // "PM".
        if (rest.startsWith(u"am/pm", Qt::CaseInsensitive)) {
            out += afternoon ? rest.mid(3, 2) : rest.mid(0, 2);
            i += 5;
            continue;
        }
        if (rest.startsWith(u"a/p", Qt::CaseInsensitive)) {
            out += afternoon ? rest.mid(2, 1) : rest.mid(0, 1);
            i += 3;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quote that is never closed takes the rest of the pattern as text.
            const qsizetype end = pattern.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        bool hourToken = false;
        if (lower == QLatin1Char('h')) {
            int hour = time.hour();
            if (markerFollows(rest.mid(run))) {
                // Example: "hh:mm am/pm" at 13:05 gives hour 1, written "01", then ":", then "05"
                // as minutes because afterHour survives the separator, then " pm". Hour 0 becomes
                // 12.
                hour %= 12;
                if (hour == 0)
                    hour = 12;
            }
            out += twoOrOne(hour, run);
            hourToken = true;
        } else if (lower == QLatin1Char('n') || (lower == QLatin1Char('m') && afterHour)) {
            out += twoOrOne(time.minute(), run);
        } else if (lower == QLatin1Char('m')) {
            out += twoOrOne(date.month(), run);
        } else if (lower == QLatin1Char('s')) {
            out += twoOrOne(time.second(), run);
        } else if (lower == QLatin1Char('d')) {
            out += twoOrOne(date.day(), run);
        } else if (lower == QLatin1Char('y')) {
            // Three or more y's give the full year. One or two give the last two digits,
            // zero-padded, so a year ending in 7 gives "07".
            out += run >= 3 ? QString::number(date.year())
                            : QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
        } else {
            // Separators and any other character stand for themselves.
            out += rest.left(run);
            i += run;
            continue;
        }
        // Any field token other than an hour clears afterHour, so in "h d m" the m reads as a
        // month.
        afterHour = hourToken;
        i += run;
    }
    return out;
}

} // namespace orvane
