/*
 * Checks the date-stamp text builders: the three styles with two- or four-digit years, literal
 * marks, era years across an era change, month-name case forms, clamped day offsets, and
 * normalisation of era settings.
 */
#include "dates/DateText.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

EraSettings era(const char16_t *set, const char *keta, const char16_t *ryaku = u"'", const char16_t *moji = u"H")
{
    // Fields in order: NengoSet (style), NengoKeta (digits), NengoRyaku (abbreviation mark),
    // NengoMoji (era mark).
    return {QString::fromUtf16(set), QLatin1String(keta), QString::fromUtf16(ryaku), QString::fromUtf16(moji)};
}

TEST(BuildDateText, TheFiveStyles)
{
    const QDate d(1999, 4, 4);
    const MonthNames months;
    EXPECT_EQ(BuildDateText(d, era(u"西暦", "2"), months), QStringLiteral("'99.04.04"));
    EXPECT_EQ(BuildDateText(d, era(u"西暦", "4"), months), QStringLiteral("1999.04.04"));
    // The Japanese calendar style ignores the digit setting, so "2" and "4" give the same text.
    EXPECT_EQ(BuildDateText(d, era(u"和暦", "2"), months), QStringLiteral("H11.04.04"));
    EXPECT_EQ(BuildDateText(d, era(u"和暦", "4"), months), QStringLiteral("H11.04.04"));
    EXPECT_EQ(BuildDateText(d, era(u"英風", "2"), months), QStringLiteral("04.Apr.'99"));
    EXPECT_EQ(BuildDateText(d, era(u"英風", "4"), months), QStringLiteral("04.Apr.1999"));
    // An empty abbreviation mark leaves the two-digit year bare.
    EXPECT_EQ(BuildDateText(d, era(u"英風", "2", u""), months), QStringLiteral("04.Apr.99"));
}

TEST(BuildDateText, MarksArePlainTextNeverFormatTokens)
{
    const QDate d(2024, 1, 2);
    EXPECT_EQ(BuildDateText(d, era(u"西暦", "2", u"yy"), MonthNames()), QStringLiteral("yy24.01.02"));
    EXPECT_EQ(BuildDateText(d, era(u"和暦", "2", u"'", u"令和dd"), MonthNames()), QStringLiteral("令和dd06.01.02"));
}

TEST(BuildDateText, EraYearFromTheJapaneseCalendar)
{
    EXPECT_EQ(eraYear(QDate(1999, 4, 4)), QStringLiteral("11"));
    // The era year restarts at "01" on 2019-05-01 and is zero-padded to two digits.
    EXPECT_EQ(eraYear(QDate(2019, 4, 30)), QStringLiteral("31"));
    EXPECT_EQ(eraYear(QDate(2019, 5, 1)), QStringLiteral("01"));
    EXPECT_EQ(eraYear(QDate(2026, 12, 15)), QStringLiteral("08"));
}

TEST(MonthNames, FormChangesCaseOnlyForExactWords)
{
    MonthNames upper;
    upper.applyForm(QStringLiteral("UPPER"));
    EXPECT_EQ(upper.name(4), QStringLiteral("APR"));
    MonthNames lower;
    lower.applyForm(QStringLiteral("lower"));
    EXPECT_EQ(lower.name(12), QStringLiteral("dec"));
    MonthNames other;
    // "uppercase" is not one of the exact words, so the default case is kept.
    other.applyForm(QStringLiteral("uppercase"));
    EXPECT_EQ(other.name(1), QStringLiteral("Jan"));
}

TEST(BuildDateText, DayOffsetMovesDayMonthAndYearTogether)
{
    const MonthNames months;
    const struct { QDate today; int offset; QString text; } cases[] = {
        {QDate(2024, 12, 31), 1, QStringLiteral("01.Jan.'25")},
        {QDate(2024, 3, 1), -1, QStringLiteral("29.Feb.'24")},
        {QDate(2024, 1, 1), 0, QStringLiteral("01.Jan.'24")},
        {QDate(2024, 1, 1), 1000, QStringLiteral("04.Feb.'25")},   // clamped to 400 days
        {QDate(2024, 1, 1), -1000, QStringLiteral("27.Nov.'22")},  // clamped to -400 days
    };
    for (const auto &c : cases)
        EXPECT_EQ(BuildDateTextWithOffset(c.today, c.offset, era(u"英風", "2"), months), c.text) << c.offset;
}

TEST(EraSettings, NormalisedAsTheReaderDoes)
{
    // An unknown style reads as 西暦.
    EXPECT_EQ(normalisedEra(era(u"昭和", "4")).NengoSet, QStringLiteral("西暦"));
    // A digit count other than 2 or 4 becomes "2" for 西暦 but is kept for 和暦.
    EXPECT_EQ(normalisedEra(era(u"西暦", "3")).NengoKeta, QStringLiteral("2"));
    EXPECT_EQ(normalisedEra(era(u"和暦", "3")).NengoKeta, QStringLiteral("3"));
}

} // namespace
} // namespace orvane
