#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace numtext;

struct TextCase {
    long double value;
    const char* text;
};

TEST(GeneralText, MatchesItsExamples)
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
        // The rounded value decides the notation: 999999999999999,5 rounds
        // to 10^15, 0,000099999999999999999 up to 0,0001.
        {999999999999999.5L, "1E15"},
        {0.000099999999999999999L, "0,0001"},
        {1.23456789012345678e-30L, "1,23456789012346E-30"},
        // Non-finite values are shown, not crashed on.
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalText(c.value), c.text) << static_cast<double>(c.value);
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

TEST(TableText, ExponentFormsCutsAndTextsWithoutDigits)
{
    const struct {
        long double value;
        const char* text;
        std::size_t characters;
    } cases[] = {
        {1.5e-7L, "1,5\u00B7(10^(-7))", 13},
        {-2e20L, "-2\u00B7(10^20)", 10},
        {1.23456789012345e-10L, "1,23456789012345\u00B7(10^(-10))", 27},  // a mantissa is never cut
        {2.0L / 3, "0,666666666666", 14},                                 // cut, not rounded up
        {-0.000123456789012345L, "-0,000123456789", 15},
        {123.456789012345L, "123,456789012345", 16},
        {0.0L, "0", 1},
        {-std::numeric_limits<long double>::infinity(), "-INF", 4},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN", 3},
    };
    for (const auto& c : cases) {
        const NumberText text = tableText(c.value, 12);
        EXPECT_EQ(text.view(), c.text);
        EXPECT_EQ(text.characters, c.characters) << c.text;
    }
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
    EXPECT_EQ(charCount("1234567\u00B789\u00B7"), 11u);  // a dot across the first eight bytes' end
    EXPECT_EQ(charCount("Интерполяционный многочлен Лагранжа:"), 36u);
    EXPECT_EQ(charCount(""), 0u);
}

// ---- The decimal conversion against the C library's ----

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kRandomValues = 200'000;  // sanitizer builds run the same cases, fewer of them
#else
constexpr long kRandomValues = 1'000'000;
#endif

std::string cLibraryText(long double value)
{
    char buf[64];
    const int n = std::snprintf(buf, sizeof buf, "%.14Le", value);
    return std::string(buf, static_cast<std::size_t>(n));
}

// The general number text shaped in the plainest way from the C library's
// conversion: the oracle for generalText's own shaping.
std::string shapedFromCLibrary(long double value, const std::string& s)
{
    if (value == 0)
        return "0";
    const bool negative = s[0] == '-';
    const std::size_t first = negative ? 1 : 0;
    const std::size_t e = s.find('e');
    std::string digits = s.substr(first, 1) + s.substr(first + 2, e - first - 2);
    const int exponent = std::stoi(s.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "," + digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    if (exponent < 0)
        return out + "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole)
        return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "," + digits.substr(whole);
}

// An extended value from its sign, biased exponent and 64-bit significand.
long double extended(bool negative, unsigned exponent, std::uint64_t significand)
{
    long double v = 0;
    unsigned char bytes[sizeof v] = {};
    std::memcpy(bytes, &significand, 8);
    const auto top = static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | exponent);
    std::memcpy(bytes + 8, &top, 2);
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// tableText against the plain composition of the general text's rewrites.
bool tableTextAgrees(long double value, const std::string& text)
{
    const std::string expected = text.find('E') != std::string::npos ? coefficientExponentForm(text) : cutAfterComma(text, 12);
    const NumberText got = tableText(value, 12);
    if (got.view() != expected || got.characters != charCount(expected)) {
        ADD_FAILURE() << std::hexfloat << value << ": tableText " << got.view() << " (" << got.characters
                      << " characters) != " << expected;
        return false;
    }
    return true;
}

// Checks one value; returns false (and records why) on the first mismatch.
bool agrees(long double value)
{
    const std::string expected = cLibraryText(value);
    const std::string got(scientificText(value).view());
    if (got != expected) {
        ADD_FAILURE() << std::hexfloat << value << ": " << got << " != " << expected;
        return false;
    }
    const std::string text = generalText(value);
    const std::string shaped = shapedFromCLibrary(value, expected);
    if (text != shaped) {
        ADD_FAILURE() << std::hexfloat << value << ": generalText " << text << " != " << shaped;
        return false;
    }
    // A double's own conversion gives the digits of its extended value.
    const auto narrow = static_cast<double>(value);
    if (static_cast<long double>(narrow) == value) {
        const NumberDigits fromDouble = numberDigits(narrow);
        if (generalText(fromDouble) != text || fromDouble.count != numberDigits(value).count) {
            ADD_FAILURE() << std::hexfloat << value << ": the double's digits give " << generalText(fromDouble);
            return false;
        }
    }
    return tableTextAgrees(value, text);
}

}  // namespace

// The conversion takes three routes (integers alone for the magnitudes
// shown most, the double conversion, other extended values); each must give
// the C library's digits, including exact ties, which round to even.
TEST(ScientificText, MatchesTheCLibraryOnRandomValuesOfEveryRange)
{
    std::mt19937_64 random(0x5eed1e55);
    const auto bits = [&random] { return random(); };
    for (long i = 0; i < kRandomValues; ++i) {
        const bool negative = (i & 1) != 0;
        long double value = 0;
        switch (i % 8) {
        case 0:  // any normal extended value (the C library is slow on the far exponents: few of those),
                 // or one of the magnitudes the programs show most
            value = i % 16 == 0
                        ? extended(negative, 1 + static_cast<unsigned>(bits() % 0x7FFE), bits() | 1ULL << 63)
                        : extended(negative, 0x3FFF - 64 + static_cast<unsigned>(bits() % 128), bits() | 1ULL << 63);
            break;
        case 1:
        case 2:  // any normal extended value of the range where doubles live
            value = extended(negative, 0x3FFF - 1100 + static_cast<unsigned>(bits() % 2200), bits() | 1ULL << 63);
            break;
        case 3:
        case 4: {  // any finite double
            double d;
            do {
                const std::uint64_t pattern = bits();
                std::memcpy(&d, &pattern, sizeof d);
            } while (!std::isfinite(d));
            value = d;
            break;
        }
        case 5:  // a double's 53-bit significand with any exponent near the double range: doubles and near misses
            value = extended(negative, 0x3FFF - 1100 + static_cast<unsigned>(bits() % 2200),
                             (bits() | 1ULL << 63) & ~0x7FFULL);
            break;
        case 6:  // short binary fractions, and a few subnormal extended values (slow in the C library)
            value = i % 64 == 6 ? extended(negative, 0, bits() >> (bits() % 64))
                                : std::ldexp(static_cast<long double>(bits() >> (bits() % 64)), -static_cast<int>(bits() % 80));
            break;
        default:  // whole numbers of up to 20 digits
            value = static_cast<long double>(bits() >> (bits() % 64));
            break;
        }
        if (!agrees(value))
            return;
    }
}

TEST(ScientificText, MatchesTheCLibraryOnTiesAndBoundaries)
{
    std::vector<long double> values;
    std::mt19937_64 random(20240611);
    // Exact ties at the 15th digit: odd multiples of 2^-k whose decimal
    // expansion has 16 digits, and integers of 16 to 19 digits ending in
    // 5, 50, 500, 5000 (doubles below 2^53, extended values above).
    long double power = 1;
    for (int k = 1; k <= 22; ++k) {
        power *= 5;
        const long double low = std::ceil(1e15L / power);
        const long double high = std::floor(9.99999999999999e15L / power);
        for (int j = 0; j < 200 && low <= high; ++j) {
            long double m = low + static_cast<long double>(random() % static_cast<std::uint64_t>(high - low + 1));
            if (std::fmod(m, 2.0L) == 0)
                m = m + 1 <= high ? m + 1 : m - 1;
            values.push_back(std::ldexp(m, -k));
        }
    }
    for (int j = 0; j < 2000; ++j) {
        const long double head = 1e14L + static_cast<long double>(random() % 900'000'000'000'000ULL);
        values.push_back(head * 10 + 5);
        values.push_back(head * 100 + 50);
        values.push_back(head * 1000 + 500);
        values.push_back(head * 10000 + 5000);
    }
    // Near the notation's boundaries, powers of ten, and the ends of both types.
    for (int e = -4931; e <= 4931; e += 7)
        values.push_back(std::pow(10.0L, e));
    for (long double v : {1e15L, 999999999999999.5L, 999999999999999.4L, 0.0001L, 0.000099999999999999995L,
                          1e-5L, 9.999999999999995e-5L, 0.5L, 1.0L, 1e22L, 1e23L})
        values.push_back(v);
    for (long double v : {std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
                          std::numeric_limits<long double>::denorm_min(),
                          static_cast<long double>(std::numeric_limits<double>::max()),
                          static_cast<long double>(std::numeric_limits<double>::min()),
                          static_cast<long double>(std::numeric_limits<double>::denorm_min()), -0.0L})
        values.push_back(v);

    for (const long double tie : std::vector<long double>(values)) {
        values.push_back(-tie);
        values.push_back(std::nextafter(tie, 0.0L));
        values.push_back(std::nextafter(tie, std::numeric_limits<long double>::infinity()));
        if (std::fabs(tie) <= std::numeric_limits<double>::max()) {
            values.push_back(std::nextafter(static_cast<double>(tie), 0.0));
            values.push_back(std::nextafter(static_cast<double>(tie), std::numeric_limits<double>::infinity()));
        }
    }
    for (const long double value : values)
        if (std::isfinite(value) && !agrees(value))
            return;
}
