// The weights of a uniform grid at a point and their texts.
#include "core/lagrange_weights.h"
#include "core/weight_text.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

namespace weightcalc {
namespace {

TEST(Binomials, ExactForSmallCountsAndOneAtBothEnds)
{
    EXPECT_EQ(binomialCoefficients(0), std::vector<long double>{1});
    EXPECT_EQ(binomialCoefficients(5), (std::vector<long double>{1, 5, 10, 10, 5, 1}));
    // 25! still fits the 64-bit mantissa exactly.
    EXPECT_EQ(factorial(25), 15511210043330985984000000.0L);
    const std::vector<long double> c60 = binomialCoefficients(60);
    EXPECT_NEAR(static_cast<double>(c60[30] / 118264581564861424.0L), 1.0, 1e-17);
    EXPECT_EQ(c60[60], 1);
}

TEST(NodeParameter, SnapsToANodeOnlyWhenItsTextIsWhole)
{
    // 0,3/0,1 is 2,9999999999999996 in double.
    EXPECT_EQ(nodeParameter(0.3, 0, 0.1), 3.0);
    // x = b with h = 0,333333333333333: t is 3,000000000000003 before snapping.
    EXPECT_EQ(nodeParameter(1, 0, static_cast<double>(1.0L / 3)), 3.0);
    EXPECT_EQ(nodeParameter(0.25, 0, 0.5), 0.5);
    EXPECT_EQ(nodeParameter(0, 0, 0.5), 0.0);
    // Close to a node but off it by more than 15 digits tell.
    EXPECT_EQ(nodeParameter(1e-9, 0, 0.5), 2e-9);
}

struct WeightCase {
    const char* name;
    int n;
    double t;
    std::vector<long double> weights;
    std::vector<std::string> texts;
    int width;
};

void PrintTo(const WeightCase& c, std::ostream* out) { *out << c.name; }

class Weights : public ::testing::TestWithParam<WeightCase> {};

TEST_P(Weights, ValuesTextsAndColumnWidth)
{
    const WeightCase& c = GetParam();
    const WeightArray w = lagrangeWeights(c.n, c.t);
    for (std::size_t i = 0; i < w.size(); ++i)
        EXPECT_EQ(w[i], i < c.weights.size() ? c.weights[i] : 0.0L) << "W" << i;
    const WeightRow row = Okruglenie(w, c.n);
    EXPECT_EQ(row.texts, c.texts);
    EXPECT_EQ(row.defaultColWidth, c.width);
}

INSTANTIATE_TEST_SUITE_P(
    Weightcalc, Weights,
    ::testing::Values(
        WeightCase{"QuarterOnThreeNodes", 2, 0.5, {0.375L, 0.75L, -0.125L}, {"0,375", "0,75", "-0,125"}, 88},
        WeightCase{"OnANode", 7, 3, {0, 0, 0, 1, 0, 0, 0, 0}, {"0", "0", "0", "1", "0", "0", "0", "0"}, 64},
        WeightCase{"AtTheStart", 3, 0, {1, 0, 0, 0}, {"1", "0", "0", "0"}, 64},
        WeightCase{"AtTheEnd", 3, 3, {0, 0, 0, 1}, {"0", "0", "0", "1"}, 64},
        WeightCase{"SingleNode", 0, 0, {1}, {"1"}, 64},
        WeightCase{"TwoPositiveHalves", 1, 0.5, {0.5L, 0.5L}, {"0,5", "0,5"}, 80},
        WeightCase{"FiveSubintervalsCutToEightDigits", 5, 3.25,
                   {-0.0076904296875L, 0.0555419921875L, -0.199951171875L, 0.999755859375L, 0.1666259765625L,
                    -0.0142822265625L},
                   {"-0,00769042", "0,05554199", "-0,19995117", "0,99975585", "0,16662597", "-0,01428222"}, 88}),
    [](const auto& test) { return std::string(test.param.name); });

// A text with a power of ten keeps all its digits and is never cut by its
// column: the columns widen to the longest such text (8 pixels a character,
// as the width rule counts), unless the rule is wider already.
TEST(WeightText, ExponentTextsKeepTheirDigitsAndFitTheirColumns)
{
    struct Case {
        const char* what;
        std::vector<long double> weights;
        std::vector<std::string> texts;
        int width;
    };
    const Case cases[] = {
        {"near a node",
         {0.99999849999L, 1.5e-7L, -2.25e-6L, 1.234567890123456789e16L},
         {"0,99999849", "1,5·(10^(-7))", "-2,25·(10^(-6))", "1,23456789012346·(10^16)"},
         24 * 8},
        {"a weight that read as about -10 when cut",
         {1.0000000999999266L, -9.99999266695582e-8L},
         {"1,00000009", "-9,99999266695582·(10^(-8))"},
         27 * 8},
        // The widest integer part sets the width; a whole weight has no comma.
        {"the rule wider than the power of ten",
         {-1234.5L, 7, 1.5e-7L},
         {"-1234,5", "7", "1,5·(10^(-7))"},
         (6 + 8) * 8},
    };
    for (const Case& c : cases) {
        WeightArray w{};
        std::copy(c.weights.begin(), c.weights.end(), w.begin());
        const WeightRow row = Okruglenie(w, static_cast<int>(c.weights.size()) - 1);
        EXPECT_EQ(row.texts, c.texts) << c.what;
        EXPECT_EQ(row.defaultColWidth, c.width) << c.what;
    }
}

// The weights against exact rational arithmetic on the same t: only the
// rounding of the product to double after each factor separates them.
TEST(Weights, AgreeWithExactProductsAndSumToOne)
{
    for (int n : {2, 5, 25, 60}) {
        for (double t : {0.123, 1.5, n / 3.0 + 0.01, n - 0.7}) {
            const WeightArray w = lagrangeWeights(n, t);
            const mpq_class exactT(t);
            long double sum = 0;
            long double magnitude = 0;
            for (int i = 0; i <= n; ++i) {
                mpq_class exact = 1;
                for (int j = 0; j <= n; ++j)
                    if (j != i)
                        exact *= (exactT - j) / mpq_class(i - j);
                const double reference = exact.get_d();
                const long double got = w[static_cast<std::size_t>(i)];
                EXPECT_LE(std::fabs(static_cast<double>(got) - reference), 2e-14 * std::fabs(reference))
                    << "n=" << n << " t=" << t << " i=" << i;
                sum += got;
                magnitude += std::fabs(got);
            }
            EXPECT_LE(std::fabs(sum - 1), 2e-16L * n * magnitude) << "n=" << n << " t=" << t;
        }
    }
}

TEST(PolynomialValue, AccumulatesInExtendedPrecision)
{
    WeightArray w{};
    w[0] = 0.375L;
    w[1] = 0.75L;
    w[2] = -0.125L;
    EXPECT_EQ(polynomialValue({1, 2, 3}, w), 1.5L);
    EXPECT_EQ(polynomialValue({}, w), 0.0L);
    // A weight of exactly 1 on a node gives that node's value to the last bit.
    WeightArray node{};
    node[1] = 1;
    EXPECT_EQ(polynomialValue({5, 3.141592653589793238L, 7}, node), 3.141592653589793238L);
}

}  // namespace
}  // namespace weightcalc
