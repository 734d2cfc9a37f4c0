#include "core/forms/fractions.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using namespace tabulon;

namespace {

// What the outcome fields hold before a call, so that unwritten fields show.
constexpr FracOutcome kBefore{7, 77, 777};

struct SokratitCase {
    double a;
    double b;
    int error;
    std::int64_t num;
    std::int64_t den;
};

}  // namespace

TEST(Sokratit, ReducesTheDecimalTextsOrReportsFailure)
{
    const SokratitCase cases[] = {
        {1, 3, 0, 1, 3},
        {0.5, 0.25, 0, 2, 1},
        {0.1, 0.3, 0, 1, 3},                  // exact although 0.1/0.3 is not
        {1.5, 0.0001, 0, 15000, 1},
        {4, -1, 0, 4, -1},
        {6, -4, 0, 3, -2},
        {-4, -1, 0, -4, -1},
        {2, 2, 0, 1, 1},
        {100000, 3, 0, 100000, 3},            // each term at its bound, either sign
        {-100000, 3, 0, -100000, 3},
        {3, 100000, 0, 3, 100000},
        {3, -100000, 0, 3, -100000},
        {100001, 3, -1, 100001, 3},           // reduced, but a term is too large
        {3, 100001, -1, 3, 100001},
        {1, 0.00003, -1, 77, 777},            // exponent form: nothing written
        {1, 1.0 / 3.0, -1, 77, 777},          // 17 characters
        {1e12, 1, -1, 77, 777},               // 13 characters
        {0, 5, 0, 0, 777},                    // only the numerator is written
        {5, 0, 0, 0, 777},
        {-0.75, 1, 0, -3, 4},
        {125411328000, 62705664000, 0, 2, 1},  // 12 characters still read
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " / " << c.b);
        const FracOutcome out = Sokratit(c.a, c.b, kBefore);
        EXPECT_EQ(out.FracError, c.error);
        EXPECT_EQ(out.FracNum, c.num);
        EXPECT_EQ(out.FracDen, c.den);
    }
}

TEST(Sokratit, PaddedDigitsOf2To63OrMoreFailWithoutWriting)
{
    // 92233720369 padded with eight zeros is above 2^63 - 1; 92233720368 is below.
    const FracOutcome over = Sokratit(92233720369, 0.00010001, kBefore);
    EXPECT_EQ(over.FracError, -1);
    EXPECT_EQ(over.FracNum, 77);
    EXPECT_EQ(over.FracDen, 777);

    const FracOutcome under = Sokratit(92233720368, 0.00010001, kBefore);
    EXPECT_EQ(under.FracError, -1);  // terms far above 100000, but read and reduced
    EXPECT_EQ(under.FracDen, 10001);
    EXPECT_EQ(under.FracNum, 9223372036800000000LL);

    // Twelve digits against ten decimals: 22 digits.
    EXPECT_EQ(Sokratit(123456789012, 0.0001234567, kBefore).FracError, -1);
}

TEST(Sokratit, NonFiniteInputsFail)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<double, double> cases[] = {{inf, 1.0}, {1.0, -inf}, {nan, 2.0}, {3.0, nan}, {0.0, inf}};
    for (const auto& [a, b] : cases) {
        const FracOutcome out = Sokratit(a, b, kBefore);
        EXPECT_EQ(out.FracError, -1);
        EXPECT_EQ(out.FracNum, 77);
        EXPECT_EQ(out.FracDen, 777);
    }
}

TEST(Koefficient, MovesTheSignIntoTheNumerator)
{
    struct Case {
        double d, n, den, num, abs;
    };
    const Case cases[] = {
        {-2, 3, 2, -3, 3}, {-2, -3, 2, 3, 3}, {2, -3, 2, -3, 3}, {2, 3, 2, 3, 3},
        {5, 0, 0, 0, 0},   {0, 4, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const KoefOutcome k = Koefficient(c.d, c.n);
        EXPECT_EQ(k.KoefDen, c.den) << c.d << ", " << c.n;
        EXPECT_EQ(k.KoefNum, c.num) << c.d << ", " << c.n;
        EXPECT_EQ(k.KoefAbsNum, c.abs) << c.d << ", " << c.n;
    }
}
