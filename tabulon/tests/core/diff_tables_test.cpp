/*
 * Tests the difference table that a Newton run writes into its differences grid, and the width
 * rule of diffColumnWidth. In the grid, row 0 holds the headers and row i+1 holds node i. Column 0
 * is the index, column 1 Xi, column 2 F(Xi), and column k+2 the order-k differences, each order
 * holding one entry fewer than the one before. The column width follows the last, highest-order
 * difference: 64 pixels when it is whole and written without a comma. Otherwise it is 8 pixels per
 * character of the count given.
 */
#include "core/tables/diff_tables.h"

#include "newton_fixture.h"

#include <gtest/gtest.h>

namespace tabulon {
namespace {

using testing::NewtonRun;
using Rows = std::vector<std::vector<std::string>>;

TEST(DiffColumnWidth, WholeNumbersKeep64PixelsUnlessPowerAndComma)
{
    // The count of 20 is ignored here because the value 3 is whole.
    EXPECT_EQ(diffColumnWidth(3, "3", 20), 64);
    EXPECT_EQ(diffColumnWidth(2e20, "2\u00B7(10^20)", 11), 64);
    // 1,5·10^20 is whole as well, but its text has a comma and a power, so it takes 11 × 8 = 88
    // pixels.
    EXPECT_EQ(diffColumnWidth(1.5e20, "1,5\u00B7(10^20)", 11), 88);
    EXPECT_EQ(diffColumnWidth(0.5, "0,5", 3), 24);  // narrower than 64
    EXPECT_EQ(diffColumnWidth(1e-5, "1\u00B7(10^(-5))", 11), 88);
}

TEST(DifferenceTable, OneTwoThreeGiveAWholeNumberTriangle)
{
    NewtonRun run;
    run.table({"1", "2", "3"}, {"1", "4", "9"});
    run.run();
    const Rows expected = {
        {"i", "Xi", "F(Xi)", "D1Yi", "D2Yi"},
        {"0", "1", "1", "3", "2"},
        {"1", "2", "4", "5", ""},
        {"2", "3", "9", "", ""},
    };
    // For 1, 4, 9 at 1, 2, 3 the entries are 3 and 5, then 2, all whole, so the columns stay at
    // 64.
    EXPECT_EQ(NewtonRun::rowsOf(run.differences), expected);
    EXPECT_EQ(run.differences.defaultColWidth(), 64);
}

TEST(DifferenceTable, DividedDifferencesAreCutAndWidenTheColumns)
{
    NewtonRun run;
    run.table({"0", "3", "4,5"}, {"0", "1", "2"});
    run.run();
    const Rows expected = {
        {"i", "Xi", "F(Xi)", "D1Yi", "D2Yi"},
        {"0", "0", "0", "0,333333333333", "0,074074074074"},
        {"1", "3", "1", "0,666666666666", ""},
        {"2", "4,5", "2", "", ""},
    };
    EXPECT_EQ(NewtonRun::rowsOf(run.differences), expected);
    // 0,333333333333 has fourteen characters, so the width is 14 × 8 = 112.
    EXPECT_EQ(run.differences.defaultColWidth(), 14 * 8);  // the last entry is not whole
}

TEST(DifferenceTable, TheLastDifferenceDecidesTheWidth)
{
    const struct {
        std::vector<std::string> values;
        const char* lastText;
        int width;
    } cases[] = {
        // Entries of nine characters, but the last difference is 0.
        {{"0,0078125", "1,0078125", "2,0078125"}, "0", 64},
        {{"0,0078125", "1,0078125", "2,5078125"}, "0,5", 9 * 8},
        {{"1,5E-7", "2E20"}, "2\u00B7(10^20)", 64},
        {{"0", "1,5E20"}, "1,5\u00B7(10^20)", 11 * 8},
    };
    for (const auto& c : cases) {
        NewtonRun run;
        std::vector<std::string> xs;
        for (std::size_t i = 0; i < c.values.size(); ++i)
            xs.push_back(std::to_string(i));
        run.table(xs, c.values);
        run.run();
        const int n = static_cast<int>(c.values.size());
        // Column n+1 holds the highest order, whose only entry sits in row 1.
        EXPECT_EQ(run.differences.cell(n + 1, 1), c.lastText);
        EXPECT_EQ(run.differences.defaultColWidth(), c.width) << c.lastText;
    }
}

TEST(DifferenceTable, ASmallerTableLeavesNothingOfALargerOne)
{
    NewtonRun run;
    run.table({"1", "2", "3", "4"}, {"1", "8", "27", "64"});
    run.run();
    // Column 3 at row 3 is 64 - 27, the first-order entry of node 2; the next, smaller table must
    // leave nothing of the larger one.
    ASSERT_EQ(run.differences.cell(3, 3), "37");
    run.table({"1", "2", "3"}, {"1", "4", "9"});
    run.run();
    const Rows expected = {
        {"i", "Xi", "F(Xi)", "D1Yi", "D2Yi"},
        {"0", "1", "1", "3", "2"},
        {"1", "2", "4", "5", ""},
        {"2", "3", "9", "", ""},
    };
    EXPECT_EQ(NewtonRun::rowsOf(run.differences), expected);
}

// The cells of a larger table that a smaller grid hid come back when the
// grid grows again, so the next table empties them too, however many
// Computes ago they were written.
TEST(DifferenceTable, EveryCellBelowTheTriangleIsEmptyAfterAnySequenceOfSizes)
{
    NewtonRun run;
    // The sizes shrink and grow again in turn, so cells hidden by a small grid come back when it
    // grows.
    for (int n : {6, 3, 5, 5, 2, 6, 4}) {
        std::vector<std::string> xs, ys;
        for (int i = 1; i <= n; ++i) {
            xs.push_back(std::to_string(i));
            ys.push_back(std::to_string(i * i * i));
        }
        run.table(xs, ys);
        run.run();
        for (int c = 1; c <= n + 1; ++c)
            for (int r = 1; r <= n; ++r) {
                // Column c ≥ 3 has order c-2, and thus n-c+2 entries from row 1. Columns 1 and 2
                // are full.
                const bool inTriangle = c <= 2 || r <= n - c + 2;
                EXPECT_EQ(run.differences.cell(c, r).empty(), !inTriangle) << "n=" << n << " [" << c << "," << r << "]";
            }
    }
}

TEST(DifferenceTable, FiftyNodesGiveFiftyOneRowsAndFiftyTwoColumns)
{
    NewtonRun run;
    std::vector<std::string> xs, ys;
    for (int i = 0; i < 50; ++i) {
        xs.push_back(std::to_string(i));
        ys.push_back(std::to_string(i % 3));
    }
    run.table(xs, ys);
    run.run();
    // 51 rows are the header and fifty nodes; 52 columns are i, Xi, F(Xi) and the orders 1 to 49.
    EXPECT_EQ(run.differences.rowCount(), 51);
    EXPECT_EQ(run.differences.colCount(), 52);
    EXPECT_EQ(run.differences.cell(51, 0), "D49Yi");
    EXPECT_EQ(run.differences.cell(0, 50), "49");
    EXPECT_NE(run.differences.cell(51, 1), "");
    EXPECT_EQ(run.differences.cell(51, 2), "");
    EXPECT_NE(run.differences.cell(50, 2), "");  // order 48: two entries
    EXPECT_EQ(run.differences.cell(50, 3), "");
}

}  // namespace
}  // namespace tabulon
