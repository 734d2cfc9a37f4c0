#include "core/functions/test_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace tabulon;

namespace {

// The domain rules, tested as Compute tests a node (extended precision) and
// as the value under a typed abscissa is shown (double precision).
TEST(DefinedAt, DomainRulesInBothPrecisions)
{
    struct Case {
        int k;
        long double x;
        bool extended;
        bool rounded;
    };
    const Case cases[] = {
        {1, 1, false, false},        {1, 0.999L, true, true},      {2, 0, false, false},
        {2, 1.2L, true, true},       {2, 2.2L, false, false},      {3, 0, false, false},
        {3, -0.5L, false, false},    {3, 1e-300L, true, true},     {4, -3, true, true},
        {5, 0, true, true},
        // 5x overflows the extended range: the radicand is not a number, which
        // Compute does not refuse; rounded to double the abscissa is infinite
        // and no value is shown.
        {2, 1e4932L, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(definedAt(c.k, c.x, DomainTest::Extended), c.extended) << c.k << " at " << static_cast<double>(c.x);
        EXPECT_EQ(definedAt(c.k, c.x, DomainTest::Double), c.rounded) << c.k << " at " << static_cast<double>(c.x);
    }
}

// The poles of an interval, however long: none, the one pole and where, or
// "two or more" at once, also for infinite ends.
TEST(PolesIn, CountsUpToTwoInConstantTimeAndSaysWhereOneIs)
{
    const double inf = std::numeric_limits<double>::infinity();
    const long double pi = 3.141592653589793238462643383279502884L;
    // The pole of tan(1.5x) of index one million, and the doubles beside it.
    const double far = static_cast<double>((pi / 2 + 1e6L * pi) / 1.5L);
    struct Case {
        int k;
        double from;
        double to;
        IntervalEnds ends;
        int count;
        double at;
    };
    const Case cases[] = {
        {1, 0, 2, IntervalEnds::Included, 1, 1},
        {1, 1, 2, IntervalEnds::Excluded, 0, 0},
        {1, 1, 2, IntervalEnds::Included, 1, 1},
        {2, -1, 1, IntervalEnds::Included, 1, 0},
        {3, 0.5, 2, IntervalEnds::Included, 1, static_cast<double>(pi / 3)},
        {3, 0.5, 3.3, IntervalEnds::Included, 2, static_cast<double>(pi / 3)},
        {3, -2, 1.1, IntervalEnds::Included, 2, 0},  // the end of the domain and pi/3
        {3, -2, 0, IntervalEnds::Excluded, 0, 0},
        {3, 1.1, 2, IntervalEnds::Included, 0, 0},
        {3, std::nextafter(far, 0.0), std::nextafter(far, inf), IntervalEnds::Excluded, 1, far},
        {3, 1, 1e9, IntervalEnds::Included, 2, static_cast<double>(pi / 3)},
        {3, 1, inf, IntervalEnds::Included, 2, static_cast<double>(pi / 3)},
        {3, -inf, -1, IntervalEnds::Included, 0, 0},
        {3, 1e300, std::nextafter(1e300, inf), IntervalEnds::Included, 2, 1e300},
        {4, -inf, inf, IntervalEnds::Included, 0, 0},
        {5, -1, 1, IntervalEnds::Included, 0, 0},
    };
    for (const Case& c : cases) {
        const PolesInInterval poles = polesIn(c.k, c.from, c.to, c.ends);
        EXPECT_EQ(poles.count, c.count) << c.k << " on [" << c.from << "; " << c.to << "]";
        if (c.count == 1) {
            EXPECT_EQ(poles.at, c.at) << c.k << " on [" << c.from << "; " << c.to << "]";
        } else if (c.count == 2) {
            EXPECT_NEAR(poles.at, c.at, 1e-12 * c.at) << c.k << " on [" << c.from << "; " << c.to << "]";
        }
    }
}

}  // namespace
