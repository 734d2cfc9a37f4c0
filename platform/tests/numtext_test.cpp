#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numtext;

struct TextCase {
    long double value;
    const char* text;
};

TEST(GeneralText, MatchesTheDocumentedExamples)
{
    const TextCase cases[] = {
        {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},
        {0.000015L, "1,5E-5"},
        {-2.5L, "-2,5"},
        {1.0L / 3.0L, "0,333333333333333"},
        {1.0 / 3.0, "0,333333333333333"},
        {2.0 / 3.0, "0,666666666666667"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {1.5e20L, "1,5E20"},
        {0.0L, "0"},
        {-0.0L, "0"},
        {3.0L, "3"},
        {0.25L, "0,25"},
        {100000.0L, "100000"},
        {-1.5e-7L, "-1,5E-7"},
        {0.00009L, "9E-5"},
        {125411328000.0L, "125411328000"},
        {0.1 + 0.2, "0,3"},
        {6.9999999999999991, "7"},
        {-0.0076904296875L, "-0,0076904296875"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalText(c.value), c.text) << static_cast<double>(c.value);
}

TEST(GeneralText, RoundingDecidesTheNotation)
{
    // 999999999999999,5 rounds to 10^15 and so takes the exponent form.
    EXPECT_EQ(generalText(999999999999999.5L), "1E15");
    // 0,000099999999999999999 rounds up to 0,0001: fixed notation.
    EXPECT_EQ(generalText(0.000099999999999999999L), "0,0001");
    EXPECT_EQ(generalText(1.23456789012345678e-30L), "1,23456789012346E-30");
}

TEST(GeneralText, NonFiniteValuesAreShownNotCrashed)
{
    EXPECT_EQ(generalText(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(generalText(-std::numeric_limits<long double>::infinity()), "-INF");
    EXPECT_EQ(generalText(std::numeric_limits<long double>::quiet_NaN()), "NAN");
}

TEST(ExponentForms, RewriteOnlyTheExponent)
{
    EXPECT_EQ(coefficientExponentForm("1,5E-7"), "1,5\u00B7(10^(-7))");
    EXPECT_EQ(coefficientExponentForm("2E20"), "2\u00B7(10^20)");
    EXPECT_EQ(coefficientExponentForm("-1,5E-7"), "-1,5\u00B7(10^(-7))");
    EXPECT_EQ(coefficientExponentForm("0,25"), "0,25");
    EXPECT_EQ(nodeExponentForm("1E20"), "1\u00B7(10^20)");
    EXPECT_EQ(nodeExponentForm("1E-5"), "1\u00B710^(-5)");
    EXPECT_EQ(nodeExponentForm("1,5E-7"), "1,5\u00B710^(-7)");
    EXPECT_EQ(nodeExponentForm("12"), "12");
}

TEST(CutAfterComma, TruncatesWithoutRounding)
{
    EXPECT_EQ(cutAfterComma("0,666666666666667", 12), "0,666666666666");
    EXPECT_EQ(cutAfterComma("0,123456789012", 12), "0,123456789012");
    EXPECT_EQ(cutAfterComma("-0,0076904296875", 8), "-0,00769042");
    EXPECT_EQ(cutAfterComma("12345", 8), "12345");
}

TEST(ReadExtended, AcceptsDecimalCommaNumbers)
{
    EXPECT_EQ(readExtended("2,5"), 2.5L);
    EXPECT_EQ(readExtended("  -2,5  "), -2.5L);
    EXPECT_EQ(readExtended("+3"), 3.0L);
    EXPECT_EQ(readExtended("1E3"), 1000.0L);
    EXPECT_EQ(readExtended("1,5e-7"), 1.5e-7L);
    EXPECT_EQ(readExtended(",5"), 0.5L);
    EXPECT_EQ(readExtended("5,"), 5.0L);
    EXPECT_EQ(readExtended("0,1"), 0.1L);  // correctly rounded to 64 bits, not via double
    EXPECT_NE(readExtended("0,1"), static_cast<long double>(0.1));
}

TEST(ReadExtended, RefusesOtherTextsWithTheExactMessage)
{
    const char* bad[] = {"", " ", ",", "-", "1e", "1E+", "abc", "2.5", "1,2.3", "1,2,3", "1 2", "0x10",
                         "inf", "nan", "1e99999", "1·(10^5)"};
    for (const char* text : bad) {
        try {
            readExtended(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

TEST(ReadInt, ReadsWholeNumbersAndRefusesTheRest)
{
    EXPECT_EQ(readInt("4"), 4);
    EXPECT_EQ(readInt(" 50 "), 50);
    EXPECT_EQ(readInt("-7"), -7);
    EXPECT_EQ(readInt("2147483647"), 2147483647);
    EXPECT_EQ(readInt("-2147483648"), -2147483647 - 1);
    const char* bad[] = {"", "-", "2,5", "2.5", "abc", "2147483648", "1e3", "99999999999999999999"};
    for (const char* text : bad) {
        try {
            readInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(Helpers, DotToCommaAndCharCount)
{
    EXPECT_EQ(firstDotToComma("1.2.3"), "1,2.3");
    EXPECT_EQ(firstDotToComma("12"), "12");
    EXPECT_EQ(charCount("1,5\u00B7(10^(-7))"), 13u);
    EXPECT_EQ(charCount("Узлы"), 4u);
}
