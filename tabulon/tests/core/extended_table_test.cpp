/*
 * Checks the extended difference table that a NewtonRun builds for a test function on uniform
 * nodes. It checks the table's size, the index labels in its first column, the abscissas in
 * ExtDiffTable column 0, and when the table is offered, hidden or left unchanged. Each test sets a
 * function or a typed table on a NewtonRun, calls run(), then reads outcome, the extended grid and
 * state. For n nodes the table has n + 4 points, so n + 5 rows with the header, and n + 3 columns:
 * i, Xi, F(Xi) and the differences of orders 1 to n.
 */
#include "newton_fixture.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using testing::NewtonRun;
using Rows = std::vector<std::vector<std::string>>;

TEST(ExtendedTable, StartsWhereTheTestFunctionIsDefined)
{
    // Each case gives the function number, the node texts, the expected label of the first point,
    // and the expected first and last abscissas; for function 4 on -1, 0, 1 (h = 1) the labels run
    // -2..4 and the points -3..3.
    const struct {
        int function;
        std::vector<std::string> nodes;
        int firstLabel;
        double firstPoint;
        double lastPoint;
    } cases[] = {
        {5, {"-1", "-0,5", "0", "0,5", "1"}, -2, -2, 2},
        {4, {"-1", "0", "1"}, -2, -3, 3},
        {1, {"2", "3", "4"}, 0, 2, 8},       // L1 = 1: four points to the right
        {1, {"-3", "-2", "-1"}, -4, -7, -1},  // R2 = 1: four points to the left
        {2, {"0,5", "1", "1,5"}, 0, 0.5, 3.5},  // L1 cancels to 0 in its texts
        {2, {"2,6", "2,8"}, 0, 2.6, 3.6},     // negative radicand at L1 and L2
        {2, {"1,6", "1,8"}, -4, 0.8, 1.8},    // negative radicand at R2
        {3, {"1", "2"}, 0, 1, 6},            // L1 = 0; R2 = 4 although x_1 = 2h
        {3, {"0,3", "0,6"}, 0, 0.3, 1.8},     // x_0 - h is tiny, but its terms cancel in text
        {3, {"3", "4"}, -2, 1, 6},
    };
    for (const auto& c : cases) {
        NewtonRun run;
        run.function(c.function, c.nodes);
        run.run();
        const int n = static_cast<int>(c.nodes.size());
        SCOPED_TRACE(::testing::PrintToString(c.nodes) + " function " + std::to_string(c.function));
        // An ASSERT failure here returns from the whole test body, so the remaining cases are not
        // checked.
        ASSERT_TRUE(run.outcome.extendedTableBuilt);
        EXPECT_EQ(run.outcome.estimate, ComputeOutcome::Estimate::Offered);
        EXPECT_EQ(run.extended.rowCount(), n + 5);
        EXPECT_EQ(run.extended.colCount(), n + 3);
        // cell takes the column first: cell(0, r) is the label column at row r, and the last of
        // the n + 4 labels sits in row n + 4.
        EXPECT_EQ(run.extended.cell(0, 1), std::to_string(c.firstLabel));
        EXPECT_EQ(run.extended.cell(0, n + 4), std::to_string(c.firstLabel + n + 3));
        EXPECT_NEAR(run.state.ExtDiffTable[0][0], c.firstPoint, 1e-12);
        EXPECT_NEAR(run.state.ExtDiffTable[n + 3][0], c.lastPoint, 1e-12);
        // The label 0 stands at the row of the first node.
        EXPECT_EQ(run.extended.cell(0, 1 - c.firstLabel), "0");
        // The point labelled 0 is the first node itself, so its abscissa must match NodeX[0]
        // exactly.
        EXPECT_NEAR(run.state.ExtDiffTable[-c.firstLabel][0], static_cast<double>(run.state.NodeX[0]), 1e-12);
    }
}

// F(Xi) here equals |Xi|, so D1Yi is -1 left of the kink and 1 right of it; D2Yi is 2 only at i =
// -1, and each difference column is one entry shorter than the previous one.
const Rows kAbsOnMinusOneToOne = {
    {"i", "Xi", "F(Xi)", "D1Yi", "D2Yi", "D3Yi"},
    {"-2", "-3", "3", "-1", "0", "0"},
    {"-1", "-2", "2", "-1", "0", "2"},
    {"0", "-1", "1", "-1", "2", "-2"},
    {"1", "0", "0", "1", "0", "0"},
    {"2", "1", "1", "1", "0", ""},
    {"3", "2", "2", "1", "", ""},
    {"4", "3", "3", "", "", ""},
};

TEST(ExtendedTable, ShowsPointsValuesAndDifferencesUpToOrderN)
{
    NewtonRun run;
    run.function(4, {"-1", "0", "1"});
    run.run();
    EXPECT_EQ(NewtonRun::rowsOf(run.extended), kAbsOnMinusOneToOne);
    EXPECT_EQ(run.extended.defaultColWidth(), 64);
    // The sixth difference over the seven values 3,2,1,0,1,2,3 uses the weights
    // 1,-6,15,-20,15,-6,1 and gives 3-12+15-0+15-12+3 = 12.
    EXPECT_EQ(run.state.ExtDiffTable[0][7], 12.0);  // order 6, formed though not shown
}

TEST(ExtendedTable, ASmallerTableLeavesNothingOfALargerOne)
{
    NewtonRun run;
    run.function(4, {"-2", "-1", "0", "1"});
    run.run();
    run.function(4, {"-1", "0", "1"});
    run.run();
    // The exact equality means rows and columns left over from the four-node table must be
    // cleared, not just overwritten.
    EXPECT_EQ(NewtonRun::rowsOf(run.extended), kAbsOnMinusOneToOne);
}

TEST(ExtendedTable, OfferedUpToFourteenNodesOfATestFunctionOnAUniformGrid)
{
    // Builds count consecutive integer texts starting at first, a uniform grid with h = 1.
    const auto nodesFrom = [](int first, int count) {
        std::vector<std::string> xs;
        for (int i = 0; i < count; ++i)
            xs.push_back(std::to_string(first + i));
        return xs;
    };
    NewtonRun fourteen;
    fourteen.function(5, nodesFrom(-7, 14));
    fourteen.run();
    EXPECT_EQ(fourteen.outcome.estimate, ComputeOutcome::Estimate::Offered);
    EXPECT_TRUE(fourteen.outcome.extendedTableBuilt);
    EXPECT_EQ(fourteen.extended.rowCount(), 19);
    EXPECT_EQ(fourteen.extended.colCount(), 17);
    // Column 16 of the header row names the difference of order 14, the last shown for 14 nodes.
    EXPECT_EQ(fourteen.extended.cell(16, 0), "D14Yi");

    NewtonRun fifteen;  // neither shown nor hidden, and no table
    fifteen.function(5, nodesFrom(-7, 15));
    fifteen.run();
    EXPECT_EQ(fifteen.outcome.estimate, ComputeOutcome::Estimate::Unchanged);
    EXPECT_FALSE(fifteen.outcome.extendedTableBuilt);
    // With no table built, the grid keeps 10 rows and an empty header cell.
    EXPECT_EQ(fifteen.extended.rowCount(), 10);
    EXPECT_EQ(fifteen.extended.cell(0, 0), "");

    NewtonRun nonUniform;
    nonUniform.function(5, {"0", "1", "3"});
    nonUniform.run();
    // Spacings 1 and 2 make the grid non-uniform, so the estimate is hidden rather than unchanged.
    EXPECT_EQ(nonUniform.outcome.estimate, ComputeOutcome::Estimate::Hidden);
    EXPECT_FALSE(nonUniform.outcome.extendedTableBuilt);

    NewtonRun table;
    table.table({"0", "1", "2"}, {"1", "2", "4"});
    table.run();
    EXPECT_EQ(table.outcome.estimate, ComputeOutcome::Estimate::Unchanged);
    EXPECT_FALSE(table.outcome.extendedTableBuilt);
}

}  // namespace
}  // namespace tabulon
