/*
 * Tests computeCommand, which checks and reads a typed node table, through a workbench state and
 * three memory grids. The order of its checks is covered: the count's range, the run counter and
 * toggle reset, completeness of the table, equal abscissas found by value, the order in which the
 * abscissas are read, the domain check for a function task, and the value row written for the
 * chosen function. Each test confirms a count, types texts into the node grid and calls run(). In
 * that grid column i+1 is node i, with row 0 its x and row 1 its y. Tests that loop over cases
 * reset state and nodes themselves, since the fixture is built once per test.
 */
#include "core/workbench/compute.h"

#include "core/nodes/node_entry.h"
#include "core/functions/test_functions.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tabulon;

namespace {

using Stop = ComputeOutcome::Stop;

// A workbench with a confirmed count, its node table typed, and no form
// selected, so that Compute runs its checks and nothing after them.
class Compute : public ::testing::Test {
protected:
    // Sets the table task and types both rows, so a missing y is a missing datum.
    void tableTask(const std::vector<const char*>& xs, const std::vector<const char*>& ys)
    {
        state.TableTask = true;
        type(xs, ys);
    }

    // k picks the test function in FormulaIndex; only row 0 is typed, and Compute itself writes
    // the value row.
    void functionTask(int k, const std::vector<const char*>& xs)
    {
        state.FunctionTask = true;
        state.FormulaIndex = k;
        type(xs, {});
    }

    // Bundles the three grids and runs the command; the tests then read both the outcome and the
    // changes left in state and the grids.
    ComputeOutcome run()
    {
        WorkbenchGrids grids{nodes, differences, extended};
        return computeCommand(state, grids);
    }

    // Starts from noForm(), so no form takes over once the checks pass and a finished run stops at
    // Stop::Finished.
    WorkbenchState state = noForm();
    MemoryGrid nodes{5, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};

private:
    static WorkbenchState noForm()
    {
        WorkbenchState s;
        s.LagrangeMode = false;
        return s;
    }

    // An ASSERT failing here ends only this helper, not the calling test, which then goes on with
    // a partly typed table.
    void type(const std::vector<const char*>& xs, const std::vector<const char*>& ys)
    {
        // The count is confirmed from its text, as the user types it, before any cell is filled.
        ASSERT_TRUE(confirmPointCount(state, nodes, std::to_string(xs.size())).valid);
        for (std::size_t i = 0; i < xs.size(); ++i)
            nodes.setCell(static_cast<int>(i) + 1, 0, xs[i]);
        for (std::size_t i = 0; i < ys.size(); ++i)
            nodes.setCell(static_cast<int>(i) + 1, 1, ys[i]);
    }
};

TEST_F(Compute, CountOutsideTheRangeIsRefusedBeforeAnythingChanges)
{
    tableTask({"1", "2"}, {"1", "4"});
    // Preset values that are nonzero, so unchanged values show that the range check comes before
    // the run is counted and the toggles are cleared.
    state.ComputeCount = 3;
    state.DiffTableClicks = {1, 1};
    // 0 and 1 lie below the counts accepted elsewhere in these tests, 51 and the largest int above
    // them; PointCount is set directly and skips confirmPointCount.
    for (int count : {0, 1, 51, 2147483647}) {
        state.PointCount = count;
        const ComputeOutcome outcome = run();
        EXPECT_EQ(outcome.stop, Stop::CountWindow) << count;
        EXPECT_EQ(state.ComputeCount, 3);
        EXPECT_EQ(state.DiffTableClicks[0], 1);
    }
}

TEST_F(Compute, EveryRunIsCountedAndResetsTheToggles)
{
    tableTask({"", ""}, {"", ""});
    state.DiffTableClicks = {3, 5};
    // Both runs stop on the empty cells, yet each one adds to ComputeCount and clears both
    // toggles.
    EXPECT_EQ(run().message, "Введены не все данные.");
    EXPECT_EQ(run().stop, Stop::Message);
    EXPECT_EQ(state.ComputeCount, 2);
    EXPECT_EQ(state.DiffTableClicks[0], 0);
    EXPECT_EQ(state.DiffTableClicks[1], 0);
}

TEST_F(Compute, IncompleteTableStopsAfterTheCommasOfTheColumnsBeforeIt)
{
    tableTask({"1.5", "2.5", "3.5", "4.5"}, {"0.5", "1.25", "", "7.5"});
    const ComputeOutcome outcome = run();
    EXPECT_EQ(outcome.stop, Stop::Message);
    EXPECT_EQ(outcome.message, "Введены не все данные.");
    // Columns 1 and 2 come before the node whose y is empty, and their points have become commas.
    // Column 3, the incomplete one, and column 4 after it keep their points.
    EXPECT_EQ(nodes.cell(1, 0), "1,5");
    EXPECT_EQ(nodes.cell(2, 1), "1,25");
    EXPECT_EQ(nodes.cell(3, 0), "3.5");
    EXPECT_EQ(nodes.cell(4, 1), "7.5");
}

TEST_F(Compute, FunctionTaskNeedsOnlyTheAbscissas)
{
    functionTask(4, {"1.5", "", "3"});
    // The empty x of node 1 stops the run, after node 0 had its point turned to a comma; the value
    // row is never checked.
    EXPECT_EQ(run().message, "Введены не все данные.");
    EXPECT_EQ(nodes.cell(1, 0), "1,5");

    nodes.setCell(2, 0, "2.5");
    EXPECT_EQ(run().stop, Stop::Finished);
}

TEST_F(Compute, EqualAbscissasAreFoundByValueNotByText)
{
    const std::vector<std::vector<const char*>> tables = {
        {"1", "1,0"}, {"2", "3", "2.0"}, {"1e2", "5", "100"}, {"-0", "0"}};
    for (const auto& xs : tables) {
        SCOPED_TRACE(xs.front());
        state = {};
        state.LagrangeMode = false;
        nodes = MemoryGrid(5, 2);
        tableTask(xs, std::vector<const char*>(xs.size(), "1"));
        // A marker in NodeX shows that the duplicate is found before the abscissas are stored.
        state.NodeX[0] = 42;
        const ComputeOutcome outcome = run();
        EXPECT_EQ(outcome.stop, Stop::Message);
        EXPECT_EQ(outcome.message, "Введите различные знаечния аргументов.");
        EXPECT_EQ(state.NodeX[0], 42);  // not read yet
    }
}

TEST_F(Compute, AbscissasAreReadInNodeOrderAndCheckedAgainstTheFirstOnTheWay)
{
    const char* const kEqual = "Введите различные знаечния аргументов.";
    const struct {
        std::vector<const char*> xs;
        std::string message;
    } cases[] = {
        {{"1", "abc", "3"}, "'abc' is not a valid floating point value"},
        {{"q", "1"}, "'q' is not a valid floating point value"},
        {{"1", "a", "b"}, "'a' is not a valid floating point value"},
        // A node equal to the first, before the text that does not read, wins.
        {{"1", "1", "x"}, kEqual},
        {{"1", "2", "1,0", "x"}, kEqual},
        // Other equal pairs are found only once every text has read.
        {{"1", "2", "2", "x"}, "'x' is not a valid floating point value"},
        {{"1", "2", "3", "2"}, kEqual},
        {{"1", "2", "3", "3"}, kEqual},
    };
    // The texts joined with semicolons label each case in the trace.
    for (const auto& c : cases) {
        std::string typed;
        for (const char* x : c.xs)
            typed += std::string(x) + ";";
        SCOPED_TRACE(typed);
        state = {};
        state.LagrangeMode = false;
        nodes = MemoryGrid(5, 2);
        tableTask(c.xs, std::vector<const char*>(c.xs.size(), "1"));
        const ComputeOutcome outcome = run();
        EXPECT_EQ(outcome.stop, Stop::Message);
        EXPECT_EQ(outcome.message, c.message);
    }
}

// The forms read the values themselves, through one reader.
TEST_F(Compute, AValueThatIsNoNumberStopsEveryFormWithItsConversionError)
{
    // A pointer to member walks the three form flags, and each pass turns on just one of them
    // after LagrangeMode is cleared.
    for (bool WorkbenchState::*form : {&WorkbenchState::LagrangeMode, &WorkbenchState::PowersMode,
                                       &WorkbenchState::NewtonMode}) {
        state = {};
        state.LagrangeMode = false;
        state.*form = true;
        // Only the second y, "4x", fails to read, so the message names that text and no polynomial
        // is shown.
        tableTask({"1", "2"}, {"1", "4x"});
        const ComputeOutcome outcome = run();
        EXPECT_EQ(outcome.stop, Stop::Message);
        EXPECT_EQ(outcome.message, "'4x' is not a valid floating point value");
        EXPECT_FALSE(state.PolynomialShown);
    }
}

TEST_F(Compute, TableTaskReadsTheAbscissasInExtendedPrecision)
{
    tableTask({"0.1", "1,00000000000000001", "-2E3"}, {"1", "2", "3"});
    EXPECT_EQ(run().stop, Stop::Finished);
    EXPECT_EQ(state.NodeX[0], 0.1L);
    EXPECT_EQ(state.NodeX[1], 1.00000000000000001L);
    // Only a type wider than double keeps the seventeenth decimal, so this inequality shows that
    // NodeX is read as a long double.
    EXPECT_NE(state.NodeX[1], 1.0L);
    EXPECT_EQ(state.NodeX[2], -2000.0L);
    EXPECT_EQ(nodes.rowCount(), 2);
    EXPECT_EQ(nodes.cell(1, 1), "1");  // typed values stay as typed
}

struct DomainCase {
    int formula;
    std::vector<const char*> xs;
    // The index of the first node in node order whose abscissa is refused.
    int rejected;  // -1: accepted
};

class ComputeDomain : public Compute, public ::testing::WithParamInterface<DomainCase> {};

TEST_P(ComputeDomain, FirstAbscissaOutsideTheDomainIsReported)
{
    const DomainCase& c = GetParam();
    functionTask(c.formula, c.xs);
    const ComputeOutcome outcome = run();
    if (c.rejected < 0) {
        EXPECT_EQ(outcome.stop, Stop::Finished);
        return;
    }
    EXPECT_EQ(outcome.stop, Stop::DomainWindow);
    EXPECT_EQ(outcome.domainNode, c.rejected);
    // On a refusal the whole NodeX is filled, down to the last abscissa, while the grid keeps one
    // row because no values are written.
    EXPECT_EQ(state.NodeX[c.xs.size() - 1], std::stold(std::string(c.xs.back())));  // NodeX filled
    EXPECT_EQ(nodes.rowCount(), 1);  // no value row yet
}

// For formula 2 the refused node is at index 1 in both orders: 2.2 in the first list and 0 in the
// second. Formula 3 refuses 0 after 1, and -1 at index 0 before 0 is ever reached.
INSTANTIATE_TEST_SUITE_P(
    Functions, ComputeDomain,
    ::testing::Values(DomainCase{1, {"0", "1", "2"}, 1}, DomainCase{1, {"0", "2", "3"}, -1},
                      DomainCase{2, {"1", "2.2", "0"}, 1}, DomainCase{2, {"1", "0", "2.2"}, 1},
                      DomainCase{2, {"1", "1.2"}, -1}, DomainCase{3, {"1", "0"}, 1},
                      DomainCase{3, {"-1", "0"}, 0}, DomainCase{3, {"0.5", "1"}, -1},
                      DomainCase{4, {"-5", "0", "1"}, -1}, DomainCase{5, {"-5", "0", "1"}, -1}));

TEST_F(Compute, FunctionValuesFillTheFxRowInDisplayForm)
{
    functionTask(5, {"-1", "0", "0.2"});
    // The text put into node 1's value cell is replaced by the computed value.
    nodes.setCell(2, 1, "1");  // the preview's full-precision text is replaced
    EXPECT_EQ(run().stop, Stop::Finished);
    EXPECT_EQ(nodes.rowCount(), 2);
    EXPECT_EQ(nodes.cell(0, 1), "F(x)");
    // At -1 function 5 gives 1/26 = 0,0384615384615…, shown cut after twelve digits. Its fourteen
    // characters at 8 pixels each give the 112-pixel width checked below.
    EXPECT_EQ(nodes.cell(1, 1), "0,038461538461");
    EXPECT_EQ(nodes.cell(2, 1), "1");
    EXPECT_EQ(nodes.cell(3, 1), "0,5");
    EXPECT_EQ(nodes.defaultColWidth(), 8 * 14);
    EXPECT_EQ(state.valuesOf(5)[0], static_cast<long double>(Formula5(-1)));
    EXPECT_EQ(state.valuesOf(5)[2], static_cast<long double>(Formula5(0.2)));
    // Only the array of function 5 is filled, and function 1's array keeps its zero.
    EXPECT_EQ(state.valuesOf(1)[0], 0);  // only the chosen function's array
}

TEST_F(Compute, FunctionValuesAreTakenAtTheAbscissaRoundedToDouble)
{
    functionTask(4, {"1,00000000000000001", "-3"});
    EXPECT_EQ(run().stop, Stop::Finished);
    // As a double the abscissa rounds to exactly 1, so function 4 gives 1.0 and the cell shows
    // "1", although NodeX keeps the long double.
    EXPECT_EQ(state.valuesOf(4)[0], 1.0L);
    EXPECT_EQ(nodes.cell(1, 1), "1");
}

TEST_F(Compute, WithoutATaskTheTableIsNotCheckedForCompleteness)
{
    // After a chooser closed with a text that is no function, neither task is on.
    state.PointCount = 2;
    nodes.setCell(1, 0, "1");
    const ComputeOutcome outcome = run();
    EXPECT_EQ(outcome.stop, Stop::Message);
    // With the completeness check skipped, the abscissas are read and node 1's empty text fails as
    // a number.
    EXPECT_EQ(outcome.message, "'' is not a valid floating point value");
}

}  // namespace
