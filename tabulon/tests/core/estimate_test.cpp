#include "core/tables/estimate.h"

#include "newton_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tabulon {
namespace {

using testing::NewtonRun;

TEST(ErrorEstimate, CaptionIsKTimesTheLargestDifferenceOfOrderN)
{
    const struct {
        int function;
        std::vector<std::string> nodes;
        const char* caption;
    } cases[] = {
        // |x| on -1, 0, 1: third differences 0, 2, -2, 0; K(3)·2.
        {4, {"-1", "0", "1"}, "e = 0,133333333333333"},
        // h = 2^-14: M = 2h = 2^-13 exactly; a value below 0,0001.
        {4, {"-0,00006103515625", "0", "0,00006103515625"}, "e = 8,13802083333333\u00B7(10^(-6))"},
    };
    for (const auto& c : cases) {
        NewtonRun run;
        run.function(c.function, c.nodes);
        run.run();
        const EstimateOutcome estimate = estimateError(run.state);
        EXPECT_TRUE(estimate.ok);
        EXPECT_EQ(estimate.caption, c.caption);
    }
}

TEST(ErrorEstimate, FunctionFiveOnMinusOneToOne)
{
    NewtonRun run;
    run.function(5, {"-1", "-0,5", "0", "0,5", "1"});
    run.run();
    ASSERT_TRUE(estimateError(run.state).ok);

    // The fifth differences on -2..2 from the binomial sum.
    const int binomial[] = {1, 5, 10, 10, 5, 1};
    long double largest = 0;
    for (int i = 0; i < 4; ++i) {
        long double difference = 0;
        for (int j = 0; j <= 5; ++j)
            difference += ((5 - j) % 2 ? -1 : 1) * binomial[j] * static_cast<long double>(Formula5(-2 + 0.5 * (i + j)));
        largest = std::max(largest, std::fabs(difference));
    }
    EXPECT_NEAR(static_cast<double>(run.state.ErrorEstimate), static_cast<double>(largest * 4 / 120), 1e-13);
}

// The extended table by hand: finite values, order-N differences d0..d3.
WorkbenchState tableWithDifferences(int n, std::array<double, 4> differences)
{
    WorkbenchState state;
    state.PointCount = n;
    for (int i = 0; i < 4; ++i)
        state.ExtDiffTable[i][n + 1] = differences[i];
    return state;
}

TEST(ErrorEstimate, FactorsFollowTheRemainderOfTheForwardFormula)
{
    // K(N)·N! against the largest |t(t-1)...(t-N+1)| on [0, N-1]: equal to the
    // stated roundings for N <= 8, within two per cent beyond.
    const double rounded[] = {0.25, 0.4, 1, 4, 18, 96, 641};
    long double factorial = 1;
    for (int n = 2; n <= 14; ++n) {
        factorial *= n;
        WorkbenchState state = tableWithDifferences(n, {0.5, -1, 0.25, 0});  // M = 1
        ASSERT_TRUE(estimateError(state).ok);
        const double scaled = static_cast<double>(state.ErrorEstimate * factorial);
        if (n <= 8) {
            EXPECT_NEAR(scaled, rounded[n - 2], 1e-12 * rounded[n - 2]) << n;
            continue;
        }
        double peak = 0;
        for (double t = 0; t <= n - 1; t += 1e-4) {
            double product = 1;
            for (int j = 0; j < n; ++j)
                product *= t - j;
            peak = std::max(peak, std::fabs(product));
        }
        EXPECT_NEAR(scaled / peak, 1.0, 0.02) << n;
    }
}

TEST(ErrorEstimate, LargestOfTheFourDifferencesWhereverItStands)
{
    const std::array<double, 4> cases[] = {{1, 0, 0, 0}, {0, 0, 0, -1}, {0.25, -1, 0.5, 0}};
    for (const auto& differences : cases) {
        WorkbenchState two = tableWithDifferences(2, differences);
        EXPECT_EQ(estimateError(two).caption, "e = 0,125");
    }
}

TEST(ErrorEstimate, RefusedWhenTheExtendedGridLeavesTheDomain)
{
    const struct {
        int function;
        std::vector<std::string> nodes;
        int outsidePoint;  // a point of the extended grid outside the domain
    } cases[] = {
        // Function 3 on 0,2 and 0,5: no neighbour is exactly 0, the grid starts at -0,4.
        {3, {"0,2", "0,5"}, 0},
        // Function 2 on 2,6 .. 2,8: only the last point of the grid leaves the domain.
        {2, {"2,6", "2,7", "2,8"}, 6},
    };
    for (const auto& c : cases) {
        NewtonRun run;
        run.function(c.function, c.nodes);
        run.run();
        ASSERT_TRUE(run.outcome.extendedTableBuilt);
        // The table shows the values as computed.
        EXPECT_EQ(run.extended.cell(2, c.outsidePoint + 1), "NAN") << c.function;
        run.state.ErrorEstimate = 7;
        const EstimateOutcome estimate = estimateError(run.state);
        EXPECT_FALSE(estimate.ok);
        EXPECT_EQ(estimate.message,
                  "Оценку погрешности нельзя вычислить для этих узлов: расширенная сетка выходит из области определения функции.");
        EXPECT_EQ(run.state.ErrorEstimate, 7.0L);
    }
}

TEST(ErrorEstimate, RefusedWhenADifferenceOverflows)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {inf, nan}) {
        WorkbenchState state = tableWithDifferences(3, {1, bad, 2, 0});
        const EstimateOutcome estimate = estimateError(state);
        EXPECT_FALSE(estimate.ok);
        EXPECT_NE(estimate.message.find("нельзя вычислить"), std::string::npos);
    }
}

}  // namespace
}  // namespace tabulon
