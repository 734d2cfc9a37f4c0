#include "core/functions/test_functions.h"

#include <gtest/gtest.h>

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

}  // namespace
