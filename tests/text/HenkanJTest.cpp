/*
 * Checks ToFullWidth, ToHalfWidth, NormalizeDigits and NormalizedNumber against fixed examples. A
 * table of Case entries runs through one parameterised test, and run() picks the function from the
 * Case's function name. Two more tests check the round trip of every half-width kana and the
 * saturation of numbers too large for an int.
 */
#include "text/HenkanJ.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct Case {
    const char *function;
    const char16_t *input;
    int fallback;
    const char16_t *expected;
};

// gtest calls PrintTo to name a failing parameter, so a failure shows for example full(BMP)
// instead of raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.function << "(" << QString::fromUtf16(c.input).toStdString() << ")";
}

QString run(const Case &c)
{
    const QString in = QString::fromUtf16(c.input);
    // Any name other than full or half, here digits, selects NormalizeDigits; fallback is read
    // only on that path.
    const std::string f = c.function;
    if (f == "full")
        return ToFullWidth(in);
    if (f == "half")
        return ToHalfWidth(in);
    return NormalizeDigits(in, c.fallback);
}

class WidthConversion : public ::testing::TestWithParam<Case> {};

TEST_P(WidthConversion, GivesTheDocumentedResult)
{
    const Case &c = GetParam();
    EXPECT_EQ(run(c), QString::fromUtf16(c.expected))
        << c.function << "(" << QString::fromUtf16(c.input).toStdString() << ")";
}

// The digits cases return the fallback as text only when no digit is found, as abc with 36 gives
// 36. When a digit is present, as in -5, the fallback is ignored and the sign is dropped.
INSTANTIATE_TEST_SUITE_P(
    Examples, WidthConversion,
    ::testing::Values(
        // NormalizeDigits: digits in order, leading zeros kept, everything else dropped.
        Case{"digits", u"-5", 0, u"5"}, Case{"digits", u"1.5", 0, u"15"},
        Case{"digits", u"３６", 0, u"36"}, Case{"digits", u"0７", 0, u"07"},
        Case{"digits", u"abc", 36, u"36"}, Case{"digits", u"", 12, u"12"},
        Case{"digits", u"ｍｍ", 7, u"7"}, Case{"digits", u"－２", 0, u"2"},
        Case{"digits", u"007", 0, u"007"}, Case{"digits", u"", -5, u"-5"},
        Case{"digits", u"１ 2", 0, u"12"},
        // ToFullWidth: letters, digits, symbols, kana with marks.
        Case{"full", u"BMP", 0, u"ＢＭＰ"}, Case{"full", u"WMF", 0, u"ＷＭＦ"},
        Case{"full", u"ﾊﾟﾝ", 0, u"パン"}, Case{"full", u"ｶﾞｯｺｳ", 0, u"ガッコウ"},
        Case{"full", u"ﾞ", 0, u"ﾞ"}, Case{"full", u"ｳﾞ", 0, u"ウ゛"},
        Case{"full", u"ﾊﾞ", 0, u"バ"}, Case{"full", u"ｱﾟ", 0, u"ア゜"},
        Case{"full", u"ｦｧｯｰ", 0, u"ヲァッー"}, Case{"full", u"｢ｱ｣､｡･", 0, u"「ア」、。・"},
        Case{"full", u"a1 !\"#$%&'()=`|-^\\~{@[+*};:]<>?_,./", 0,
             u"ａ１　！”＃＄％＆’（）＝‘｜－＾￥￣｛＠［＋＊｝；：］＜＞？＿，．／"},
        Case{"full", u"漢字かな", 0, u"漢字かな"},
        // ToHalfWidth: kana to half-width, near forms, symbols, row 0x23.
        Case{"half", u"がっこう", 0, u"ｶﾞｯｺｳ"}, Case{"half", u"ヲ", 0, u"ｵ"},
        Case{"half", u"を", 0, u"ｵ"}, Case{"half", u"漢字", 0, u"漢字"},
        Case{"half", u"ぱヴぁゃ", 0, u"ﾊﾟｳﾞｧｬ"}, Case{"half", u"ゎヮゐヰゑヱヵヶ", 0, u"ﾜﾜｲｲｴｴｶｹ"},
        Case{"half", u"３Ａｚ", 0, u"3Az"}, Case{"half", u"￥－～", 0, u"\\-～"},
        Case{"half", u"「ー」・、。", 0, u"｢ｰ｣･､｡"}));

TEST(WidthConversion, RoundTripsEveryHalfWidthKana)
{
    // 0xFF66 to 0xFF9D runs from ｦ through the half-width kana. Each one is widened and narrowed
    // again and must come back as it was, except ｦ.
    for (char16_t c = 0xFF66; c <= 0xFF9D; ++c) {
        const QString half(QChar{c});
        const QString back = ToHalfWidth(ToFullWidth(half));
        if (c == 0xFF66) // ｦ comes back as the near form ｵ
            EXPECT_EQ(back, QStringLiteral("ｵ"));
        else
            EXPECT_EQ(back, half) << std::hex << int(c);
    }
}

TEST(NormalizedNumber, SaturatesInsteadOfOverflowing)
{
    // A digit string beyond int range gives INT_MAX instead of wrapping, text without digits gives
    // the fallback, and leading zeros still parse, so 007 gives 7.
    EXPECT_EQ(NormalizedNumber(QStringLiteral("99999999999999999999"), 0), std::numeric_limits<int>::max());
    EXPECT_EQ(NormalizedNumber(QStringLiteral("x"), -7), -7);
    EXPECT_EQ(NormalizedNumber(QStringLiteral("007"), 0), 7);
}

} // namespace
} // namespace orvane
