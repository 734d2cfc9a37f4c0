/*
 * Exercises buildNewton through the NewtonRun fixture. Each test fills the node table with typed
 * values or a test function's values, calls run(), and checks the outcome, the memo text joined
 * from outcome.memoLines, the rewritten node grid and the coefficients left in the workbench
 * state. The cases pin down the polynomial text and where long texts break into lines. They also
 * cover the ascending reordering of nodes, fraction versus decimal coefficients on uniform and
 * non-uniform grids, and the stop taken when two abscissas read as equal doubles. Most tests use a
 * fresh NewtonRun; two rerun one on purpose.
 */
#include "newton_fixture.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using testing::NewtonRun;

// One polynomial-text case: the abscissas and values as typed, the expected memo text, and whether
// the run must flag the grid as non-uniform.
struct TextCase {
    std::vector<std::string> xs;
    std::vector<std::string> ys;
    const char* text;
    bool nonUniform;
};

// Every case here fits on one memo line. On uniform grids coefficients appear as integers or
// reduced fractions such as (1/2); on non-uniform grids they appear as comma-separated decimals.
TEST(NewtonForm, WritesThePolynomialText)
{
    // First case traced: values 1, 4, 9 on step 1 give first differences 3 and 5 and second
    // difference 2, so the coefficients are 3 and 2/(2!·1²) = 1, giving 1+3(x-1)+(x-1)(x-2).
    const TextCase cases[] = {
        {{"1", "2", "3"}, {"1", "4", "9"}, "1+3(x-1)+(x-1)(x-2)", false},
        // Typed in descending order: the same polynomial.
        {{"3", "2", "1"}, {"9", "4", "1"}, "1+3(x-1)+(x-1)(x-2)", false},
        {{"1", "2"}, {"1", "4"}, "1+3(x-1)", false},
        // h = 0,5: D_1 = D_2 = 0,5, and 1/0,5, 2/0,5 reduce to 2 and 4.
        {{"0", "0,5", "1"}, {"0", "1", "4"}, "0+2x+4x(x-0,5)", false},
        // Steps taken from the texts 0,1 0,2 0,3 compare equal.
        {{"0,1", "0,2", "0,3"}, {"1", "2", "3"}, "1+10(x-0,1)", false},
        // A zero first coefficient: the constant term, then "+".
        {{"0", "1", "2"}, {"1", "1", "2"}, "1+(1/2)x(x-1)", false},
        {{"1", "2", "3"}, {"5", "5", "5"}, "5", false},
        {{"0", "1"}, {"1", "-1"}, "1-2x", false},
        {{"1", "2", "3", "4"}, {"1", "8", "27", "64"}, "1+7(x-1)+6(x-1)(x-2)+(x-1)(x-2)(x-3)", false},
        // Divided differences: decimal coefficients, 1/6 not as a fraction.
        {{"0", "1", "3"}, {"1", "2", "5"}, "1+x+0,166666666666667x(x-1)", true},
        // However small the difference between two steps, the grid is not uniform.
        {{"0", "1", "2,0000000000001"}, {"0", "0", "1"}, "0+0,499999999999925x(x-1)", true},
    };
    // A fresh run per case keeps NonUniformGrid and the memo of one case out of the next;
    // SCOPED_TRACE names the expected text in any failure.
    for (const auto& c : cases) {
        NewtonRun run;
        run.table(c.xs, c.ys);
        run.run();
        SCOPED_TRACE(c.text);
        // A finished run must show both the polynomial and the difference-table toggle.
        EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Finished);
        EXPECT_TRUE(run.outcome.polynomialShown);
        EXPECT_TRUE(run.outcome.diffToggleShown);
        EXPECT_EQ(run.memoText(), c.text);
        EXPECT_EQ(run.state.NonUniformGrid, c.nonUniform);
    }
}

// Where the memo breaks: after the last factor or sign that fits 104
// characters, the factor break marked "*" at both ends.
TEST(NewtonForm, MemoLinesOnNodesOneToN)
{
    // Each case lists only values; the loop supplies abscissas 1..N, so the grid is uniform with
    // step 1 and most coefficients print as fractions, while the twelve-node cases also show
    // decimal and exponent-form coefficients.
    const struct {
        std::vector<std::string> ys;
        std::vector<std::string> lines;
    } cases[] = {
        {{"0", "-5", "-4", "-8", "7", "-3"},
         {"0-5(x-1)+3(x-1)(x-2)-(11/6)(x-1)(x-2)(x-3)+(35/24)(x-1)(x-2)(x-3)(x-4)-(103/120)(x-1)(x-2)(x-3)*",
          "*(x-4)(x-5)"}},
        {{"7", "7", "-2", "-9", "-3", "-3", "-1", "-7", "9"},
         {"7-(9/2)(x-1)(x-2)+(11/6)(x-1)(x-2)(x-3)-(1/4)(x-1)(x-2)(x-3)(x-4)(x-5)+(29/240)(x-1)(x-2)(x-3)(x-4)*",
          "*(x-5)(x-6)-(3/80)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)+(197/20160)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)*",
          "*(x-7)(x-8)"}},
        // A whole term fits: the break is at its sign.
        {{"-1", "-7", "1", "0", "9", "-9", "1"},
         {"-1-6(x-1)+7(x-1)(x-2)-(23/6)(x-1)(x-2)(x-3)+(7/4)(x-1)(x-2)(x-3)(x-4)-(49/60)(x-1)(x-2)(x-3)(x-4)(x-5)+",
          "+(41/120)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)"}},
        {{"4", "-6", "-4", "4", "2", "-5", "-8"},
         {"4-10(x-1)+6(x-1)(x-2)-(x-1)(x-2)(x-3)-(5/12)(x-1)(x-2)(x-3)(x-4)+(31/120)(x-1)(x-2)(x-3)(x-4)(x-5)-",
          "-(1/15)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)"}},
        // Only signs of one kind left after the cut: the line's count starts
        // after that sign.
        {{"5", "4", "-8", "4", "-9", "-7", "-3", "-8", "2", "0", "3", "-6"},
         {"5-(x-1)-(11/2)(x-1)(x-2)+(35/6)(x-1)(x-2)(x-3)-(7/2)(x-1)(x-2)(x-3)(x-4)+(173/120)(x-1)(x-2)(x-3)(x-4)*",
          "*(x-5)-(7/16)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)+(32/315)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)-(731/40320)*",
          "*(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)+0,002350639329806(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)*",
          "*(x-9)-0,000159281305114638(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)-",
          "-1,87389770723104·(10^(-5))(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)"}},
        {{"-9", "7", "1", "-7", "4", "6", "6", "7", "-3", "-4", "4", "-1"},
         {"-9+16(x-1)-11(x-1)(x-2)+(10/3)(x-1)(x-2)(x-3)+(1/24)(x-1)(x-2)(x-3)(x-4)-(5/12)(x-1)(x-2)(x-3)(x-4)*",
          "*(x-5)+(67/360)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)-(257/5040)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)+(17/1680)*",
          "*(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)-0,00145778218694885(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)*",
          "*(x-9)+0,000127590388007055(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)+",
          "+2,40500240500241·(10^(-6))(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)(x-10)(x-11)"}},
        // The last line holds exactly 104 characters.
        {{"-7", "7", "4", "-8", "-2", "4", "-2", "-1", "-7", "-5"},
         {"-7+14(x-1)-(17/2)(x-1)(x-2)+(4/3)(x-1)(x-2)(x-3)+(19/24)(x-1)(x-2)(x-3)(x-4)-(8/15)(x-1)(x-2)(x-3)*",
          "*(x-4)(x-5)+(23/144)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)-(47/1680)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)+",
          "+(13/6720)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)+(5/9072)(x-1)(x-2)(x-3)(x-4)(x-5)(x-6)(x-7)(x-8)(x-9)"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> xs;
        // std::to_string yields "1", "2", ..., which the fixture reads as the node abscissas.
        for (std::size_t i = 1; i <= c.ys.size(); ++i)
            xs.push_back(std::to_string(i));
        NewtonRun run;
        run.table(xs, c.ys);
        run.run();
        // Comparing whole vectors checks both every break point and the number of lines.
        EXPECT_EQ(run.outcome.memoLines, c.lines);
    }
}

// Nodes typed as 3, 1,0, 2 must come back sorted together with their values, and the typed "1,0"
// rewritten as "1"; column 0 is not compared.
TEST(NewtonForm, NodeTableIsRewrittenInAscendingOrder)
{
    NewtonRun run;
    run.table({"3", "1,0", "2"}, {"9", "1", "4"});
    run.run();
    const std::vector<std::vector<std::string>> expected = {{"", "1", "2", "3"}, {"", "1", "4", "9"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 1; col <= 3; ++col)
            EXPECT_EQ(run.nodes.cell(col, row), expected[row][col]) << col << "," << row;
}

// Function 4 at -0,00001: the abscissa cell gets an E-form text while the value cell and the
// memo's constant term use the coefficient·(10^(n)) form.
TEST(NewtonForm, FunctionValuesAreShownInTheCoefficientExponentForm)
{
    NewtonRun run;
    run.function(4, {"-0,00001", "1", "2"});
    run.run();
    EXPECT_EQ(run.nodes.cell(1, 0), "-1E-5");
    EXPECT_EQ(run.nodes.cell(1, 1), "1\u00B7(10^(-5))");
    EXPECT_EQ(run.nodes.cell(3, 1), "2");
    EXPECT_EQ(run.memoText().rfind("1\u00B7(10^(-5))+", 0), 0u) << run.memoText();
}

// The nodes are sorted to -2, 0, 1,5E-7, 1. The negative node gives the factor (x+2), zero gives a
// bare x, and the exponent node's factor omits the parentheses around 10^(-7). NodeText[0] holds
// the magnitude "2", and the node grid keeps the E-form.
TEST(NewtonForm, FactorsOfZeroNegativeAndExponentNodes)
{
    NewtonRun run;
    run.table({"0", "-2", "1,5E-7", "1"}, {"0", "-8", "3,375E-21", "1"});
    run.run();
    const std::string text = run.memoText();
    EXPECT_EQ(text.rfind("-8+4(x+2)-", 0), 0u) << text;
    EXPECT_TRUE(text.ends_with("(x+2)x(x-1,5\u00B710^(-7))")) << text;
    EXPECT_TRUE(run.state.NonUniformGrid);
    EXPECT_EQ(run.state.NodeText[0], "2");
    EXPECT_EQ(run.state.NodeText[2], "1,5\u00B710^(-7)");
    EXPECT_EQ(run.nodes.cell(3, 0), "1,5E-7");
}

// Nodes 0, 1, 2 with values 1, 1, 2 give first differences 0 and 1 and second difference 1. So the
// first-order coefficient 0 is stored as 0/0 and the second is 1/(2!·1) = 1/2. CoefDen after the
// last coefficient stays 0, and NewtonStep is the step 1.
TEST(NewtonForm, KeepsCoefficientPairsForTheValueAtAPoint)
{
    NewtonRun run;
    run.table({"0", "1", "2"}, {"1", "1", "2"});
    run.run();
    // The zero first coefficient is stored as 0/0, the second as 1/2.
    EXPECT_EQ(run.state.CoefNum[0], 0.0);
    EXPECT_EQ(run.state.CoefDen[0], 0.0);
    EXPECT_EQ(run.state.CoefNum[1], 1.0);
    EXPECT_EQ(run.state.CoefDen[1], 2.0);
    EXPECT_EQ(run.state.CoefDen[2], 0.0);
    EXPECT_EQ(run.state.DiffTable[0][1], 1.0);
    EXPECT_EQ(run.state.NewtonStep, 1.0L);
}

// Value 99,857142857142861 over the step 3,7: the stored coefficient must be 26.988416988416986
// with CoefDen 1, and the memo shows the rounded decimal 26,988416988417.
TEST(NewtonForm, DecimalQuotientOfAFiniteDifferenceIsFormedInExtendedPrecision)
{
    // 699/7 over 3,7: divided in double the quotient would be 26.98841698841699.
    NewtonRun run;
    run.table({"0", "3,7"}, {"0", "99,857142857142861"});
    run.run();
    EXPECT_EQ(run.state.CoefNum[0], 26.988416988416986);
    EXPECT_EQ(run.state.CoefDen[0], 1.0);
    EXPECT_EQ(run.memoText(), "0+26,988416988417x");
}

// One run is reused. The grid 0, 1, 3 sets NonUniformGrid and the divided-difference toggle
// caption. The following uniform grid must clear the flag, return to the fraction (1/2) and bring
// back the finite-difference caption.
TEST(NewtonForm, UniformGridAfterANonUniformOneUsesFractionsAgain)
{
    NewtonRun run;
    run.table({"0", "1", "3"}, {"1", "2", "5"});
    run.run();
    ASSERT_TRUE(run.state.NonUniformGrid);
    EXPECT_EQ(run.outcome.diffToggleCaption, "Показать\rтаблицу разделённых\rразностей");
    run.table({"0", "1", "2"}, {"0", "0", "1"});
    run.run();
    EXPECT_FALSE(run.state.NonUniformGrid);
    EXPECT_EQ(run.memoText(), "0+(1/2)x(x-1)");
    EXPECT_EQ(run.outcome.diffToggleFirstLine, "Показать");
    EXPECT_EQ(run.outcome.diffToggleCaption, "Показать\rтаблицу конечных\rразностей");
}

// The abscissas 1 and 1,000000000000000001 read as the same double, so the run stops with a
// message before sorting. It produces no polynomial, memo or toggle caption, and leaves the
// estimate unchanged.
TEST(NewtonForm, AbscissasEqualAsDoublesStopBeforeAnythingIsSorted)
{
    NewtonRun run;
    run.table({"2", "1", "1,000000000000000001"}, {"1", "2", "3"});
    run.run();
    EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Message);
    EXPECT_EQ(run.outcome.message, "Введите различные значения аргументов.");
    EXPECT_FALSE(run.outcome.polynomialShown);
    EXPECT_TRUE(run.outcome.memoLines.empty());
    EXPECT_FALSE(run.outcome.diffToggleCaption.has_value());
    EXPECT_EQ(run.outcome.estimate, ComputeOutcome::Estimate::Unchanged);
    // Node table untouched; the loaded rows stay unsorted; only headings written.
    EXPECT_EQ(run.nodes.cell(1, 0), "2");
    EXPECT_EQ(run.nodes.cell(3, 0), "1,000000000000000001");
    EXPECT_EQ(run.state.DiffTable[0][0], 2.0);
    EXPECT_EQ(run.differences.cell(2, 0), "F(Xi)");
    // The difference grid keeps its ten rows, so the stop did not resize it.
    EXPECT_EQ(run.differences.rowCount(), 10);
}

// The first run rewrites the values 1,5E-7 and 3E-7 into the ·(10^(-7)) form; the second run must
// read those rewritten cells back and produce the identical memo.
TEST(NewtonForm, ComputesAgainOverItsOwnExponentFormsInTheTableTask)
{
    NewtonRun run;
    run.table({"1", "2"}, {"1,5E-7", "3E-7"});
    run.run();
    const std::string first = run.memoText();
    EXPECT_EQ(first, "1,5\u00B7(10^(-7))+1,5\u00B7(10^(-7))(x-1)");
    ASSERT_EQ(run.nodes.cell(1, 1), "1,5\u00B7(10^(-7))");
    run.run();
    EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Finished);
    EXPECT_EQ(run.memoText(), first);
}

}  // namespace
}  // namespace tabulon
