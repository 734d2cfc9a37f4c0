/*
 * Checks buildLagrange through FormRun: the Lagrange form written into the memo lines, its weights
 * as reduced fractions or decimals, and what it keeps in state for the value window. It also
 * checks the stop on nodes equal as doubles and the wrapping of a long form into lines. Each case
 * types a node table, or sets function values directly, builds, then reads outcome and state.
 */
#include "form_fixture.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

using namespace tabulon;
using tabulon::form_testing::FormRun;

TEST(Lagrange, WritesTheWeightsAndProducts)
{
    struct Case {
        std::vector<std::string> xs, ys;
        const char* text;
    };
    // Each term is y_i divided by the product of (x_i - x_j), with the factors listed from the
    // last node down. For 1, 2, 3 and values 1, 4, 9 the weights are 1/((1-2)(1-3)) = 1/2,
    // 4/((2-1)(2-3)) = -4 and 9/((3-1)(3-2)) = 9/2. A weight of ±1 is written as its sign alone, a
    // node 0 as a bare x, and all-zero values give an empty text.
    const Case cases[] = {
        {{"1", "2", "3"}, {"1", "4", "9"}, "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)"},
        {{"1", "2"}, {"3", "3"}, "-3(x-2)+3(x-1)"},
        {{"0", "1", "2"}, {"1", "0", "1"}, "(1/2)(x-2)(x-1)+(1/2)(x-1)x"},
        {{"-1", "1"}, {"2", "4"}, "-(x-1)+2(x+1)"},
        {{"0,1", "0,3"}, {"1", "2"}, "-5(x-0,3)+10(x-0,1)"},
        {{"1", "2", "3"}, {"0", "0", "0"}, ""},
        {{"0,00001", "1"}, {"1", "1"}, "-(100000/99999)(x-1)+(100000/99999)(x-1·10^(-5))"},
        {{"-1E20", "1"}, {"1", "1"}, "-1·(10^(-20))(x-1)+1·(10^(-20))(x+1·(10^20))"},
    };
    for (const auto& c : cases) {
        FormRun run;
        run.lagrange(c.xs, c.ys);
        EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Finished);
        EXPECT_TRUE(run.outcome.polynomialShown);
        EXPECT_EQ(run.outcome.memoLines, std::vector<std::string>{c.text});
        EXPECT_EQ(run.outcome.heading, "Интерполяционный многочлен Лагранжа:");
    }
}

TEST(Lagrange, LongValuesGiveDecimalWeights)
{
    FormRun run;
    run.lagrange({"1", "2", "3"}, {"0,841470984807897", "4", "9"});
    // Fifteen significant digits in a value give a decimal weight instead of a fraction:
    // 0,841470984807897/((1-2)(1-3)) begins 0,42073549240394.
    EXPECT_EQ(run.memoText().rfind("0,42073549240394", 0), 0u) << run.memoText();
}

TEST(Lagrange, NodeDifferencesAreRoundedOnlyWithTheDenominatorProduct)
{
    // 0,1 - 0,2 and 0,1 - 1,4 rounded to double before their product would
    // give a denominator one unit off in its last bit: 6,47285372929152.
    const std::string y = "0,841470984807897";
    FormRun run;
    run.lagrange({"0,1", "0,2", "1,4"}, {y, y, y});
    EXPECT_EQ(run.memoText(), "6,47285372929151(x-1,4)(x-0,2)-7,01225820673247(x-1,4)(x-0,1)"
                              "+0,53940447744096(x-0,2)(x-0,1)");
}

TEST(Lagrange, KeepsNodesAndWeightsForTheValueWindow)
{
    FormRun run;
    run.state.DiffTableClicks = {3, 1};
    // The clicks are set beforehand to show that a build resets the first of them to 0.
    run.lagrange({"1", "2", "3"}, {"1", "4", "9"});
    EXPECT_EQ(run.state.DiffTableClicks[0], 0);
    EXPECT_EQ(run.outcome.diffToggleFirstLine, "Показать");
    EXPECT_EQ((std::vector<double>(run.state.LagrangeX.begin(), run.state.LagrangeX.begin() + 3)),
              (std::vector<double>{1, 2, 3}));
    EXPECT_EQ((std::vector<double>(run.state.CoefNum.begin(), run.state.CoefNum.begin() + 3)),
              (std::vector<double>{1, -4, 9}));
    EXPECT_EQ((std::vector<double>(run.state.CoefDen.begin(), run.state.CoefDen.begin() + 3)),
              (std::vector<double>{2, 1, 2}));
    EXPECT_EQ(run.state.NodeText[2], "3");
}

TEST(Lagrange, FunctionTaskUsesTheComputedValues)
{
    FormRun run;
    run.state.PointCount = 2;
    run.state.FunctionTask = true;
    run.state.FormulaIndex = 5;
    run.state.NodeX[0] = 0;
    run.state.NodeX[1] = 0.2L;
    run.state.valuesOf(5)[0] = 1;
    run.state.valuesOf(5)[1] = 0.5L;
    // The grid cell holds a non-number, so reading it would change the result; the function task
    // takes NodeX and valuesOf(5) instead.
    run.nodes.setCell(1, 1, "not read");
    buildLagrange(run.state, run.nodes, run.outcome);
    // Weights: 1/(0-0,2) = -5 and 0,5/(0,2-0) = 5/2.
    EXPECT_EQ(run.memoText(), "-5(x-0,2)+(5/2)x");
}

TEST(Lagrange, NodesEqualAsDoublesStopWithItsMessage)
{
    FormRun run;
    run.state.CoefNum[0] = 42;
    // 1,0000000000000000001 rounds to the double 1, so both nodes are equal as doubles.
    run.lagrange({"1", "1,0000000000000000001"}, {"1", "2"});
    EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Message);
    EXPECT_EQ(run.outcome.message, "Введите различные значения аргумента.");
    EXPECT_FALSE(run.outcome.polynomialShown);
    EXPECT_EQ(run.state.LagrangeY[1], 2);  // the new input is already stored
    EXPECT_EQ(run.state.CoefNum[0], 42);   // the old weights stay
}

TEST(Lagrange, CubicOnEightNodesWrapsIntoFourLines)
{
    FormRun run;
    run.lagrange({"1", "2", "3", "4", "5", "6", "7", "8"}, {"-1", "4", "21", "56", "115", "204", "329", "496"});
    const auto& lines = run.outcome.memoLines;
    ASSERT_EQ(lines.size(), 4u);
    // Characters summed over the four lines, 104+104+100+44 = 352; less five marks, 347.
    EXPECT_EQ(numtext::charCount(run.memoText()) - 3 - 2, 347u);  // two "*" added, three marks repeated
    struct Line {
        std::size_t length;
        std::string begins, ends;
    };
    // A line broken at a "*" or "+" ends with that mark, and the next line begins with it again.
    const Line expected[] = {
        {104, "(1/5040)(x-8)", "(x-7)*"},
        {104, "*(x-6)", "(x-3)*"},
        {100, "*(x-2)", "(x-1)+"},
        {44, "+(31/315)", "(x-1)"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(numtext::charCount(lines[i]), expected[i].length) << lines[i];
        EXPECT_TRUE(lines[i].starts_with(expected[i].begins)) << lines[i];
        EXPECT_TRUE(lines[i].ends_with(expected[i].ends)) << lines[i];
    }
}
