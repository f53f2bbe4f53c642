#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace orvane {

// The era settings of a document (General/NengoSet, NengoKeta, NengoRyaku, NengoMoji).
struct EraSettings {
    QString NengoSet = QStringLiteral("西暦");   // "西暦", "和暦" or "英風"
    QString NengoKeta = QStringLiteral("2");     // "4" = four-digit years
    QString NengoRyaku = QStringLiteral("'");    // mark before a two-digit year
    QString NengoMoji = QStringLiteral("H");     // era mark
    friend bool operator==(const EraSettings &, const EraSettings &) = default;
};

// The twelve month names of the English style.
class MonthNames {
public:
    MonthNames();
    // Applies the per-user MonthForm value: "upper" / "lower" (after lower-casing) change
    // the case; anything else leaves the names as they are.
    void applyForm(const QString &monthForm);
    const QString &name(int month) const { return m_names.at(month - 1); }
    const QStringList &all() const { return m_names; }

private:
    QStringList m_names;
};

// The text of the date band for a date, from the era settings.
QString BuildDateText(const QDate &date, const EraSettings &era, const MonthNames &months);

// The day offset beside the date field moves between these bounds.
constexpr int kMinDayOffset = -400;
constexpr int kMaxDayOffset = 400;

// The date text of today moved by a day offset (clamped to its bounds): day, month and
// year all come from the moved date.
QString BuildDateTextWithOffset(const QDate &today, int offset, const EraSettings &era, const MonthNames &months);

// The normalisation the settings reader applies to era values.
EraSettings normalisedEra(EraSettings era);

// The two-digit year within the current Japanese era (ICU's calendar), "ee".
QString eraYear(const QDate &date);

} // namespace orvane
