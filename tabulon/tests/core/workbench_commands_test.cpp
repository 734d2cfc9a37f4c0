/*
 * Tests the workbench's small commands on a fresh WorkbenchState and an in-memory MemoryGrid. The
 * commands cover reading the formula number, emptying node columns and the node table within the
 * array bounds, switching between the table and function tasks, choosing a form, cancelling the
 * point-count dialog, and the show/hide toggles. Each test sets only the fields the command reads,
 * calls the command once or in a short sequence, and checks both the return value and what it left
 * in the state or grid.
 */
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

using namespace tabulon;

namespace {

TEST(FormulaChoice, OnlyASingleDigitOneToFiveNamesAFunction)
{
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(formulaChoice(std::to_string(k)), k);
    // Zero, six, a leading zero, spaces, a comma, a sign and a full-width digit are all refused.
    for (const char* text : {"", "0", "6", "01", " 1", "1 ", "1,0", "-1", "５"})
        EXPECT_FALSE(formulaChoice(text).has_value()) << text;
}

TEST(EmptyNodeColumns, StopsAtTheLargestTable)
{
    MemoryGrid nodes(60, 2);
    for (int col = 0; col < 60; ++col)
        nodes.setCell(col, 0, "x");
    // Even with an end of 2147483647, only columns 1 through 50 are emptied: column 50 is cleared
    // and column 51 is kept.
    emptyNodeColumns(nodes, 0, 2147483647);
    EXPECT_EQ(nodes.cell(0, 0), "x");  // the heading column is never a node
    EXPECT_EQ(nodes.cell(50, 0), "");
    EXPECT_EQ(nodes.cell(51, 0), "x");
}

TEST(ClearNodeTable, ARefusedHugeCountTouchesNothingBeyondTheArrays)
{
    WorkbenchState state;
    // A count of 1000 lies beyond the arrays. Clearing still empties the grid and zeroes the
    // arrays up to kMaxIndex.
    state.PointCount = 1000;
    state.LagrangeX.fill(7);
    MemoryGrid nodes(4, 2);
    nodes.setCell(3, 1, "9");
    clearNodeTable(state, nodes);
    EXPECT_EQ(nodes.cell(3, 1), "");
    EXPECT_EQ(state.LagrangeX[kMaxIndex], 0);
}

TEST(EnterTableTask, ForgetsTheFunctionAndHeadsTheValueRow)
{
    WorkbenchState state;
    state.FunctionTask = true;
    state.FormulaIndex = 4;
    state.PointCount = 2;
    state.PointCountConfirmations = 3;
    MemoryGrid nodes(4, 2);
    nodes.setCell(0, 1, "F(x)");
    nodes.setCell(2, 0, "5");
    // Only columns within the old count of 2 are emptied.
    nodes.setCell(3, 0, "kept");  // beyond the count
    enterTableTask(state, nodes);
    EXPECT_TRUE(state.TableTask);
    EXPECT_FALSE(state.FunctionTask);
    EXPECT_EQ(state.FormulaIndex, 0);
    EXPECT_EQ(state.PointCountConfirmations, 0);
    // The Y heading is written with three leading spaces.
    EXPECT_EQ(nodes.cell(0, 1), "   Y");
    EXPECT_EQ(nodes.cell(2, 0), "");
    EXPECT_EQ(nodes.cell(3, 0), "kept");
}

TEST(EnterFunctionTask, AsksForAResetOnlyWhenComingFromElsewhere)
{
    WorkbenchState state;
    state.TableTask = true;
    // True means the caller must reset, because the task was a different one. Choosing a new
    // formula while already in the function task returns false but still stores the formula.
    EXPECT_TRUE(enterFunctionTask(state, 2));
    EXPECT_TRUE(state.FunctionTask);
    EXPECT_FALSE(state.TableTask);
    EXPECT_FALSE(enterFunctionTask(state, 5));
    EXPECT_EQ(state.FormulaIndex, 5);
}

TEST(SelectForm, SetsExactlyOneModeAndNewtonRestartsTheToggles)
{
    WorkbenchState state;
    state.DiffTableClicks = {3, 1};
    selectForm(state, SelectedForm::Powers);
    EXPECT_TRUE(state.PowersMode);
    EXPECT_FALSE(state.LagrangeMode || state.NewtonMode);
    // Choosing Powers leaves the toggle counts alone. Only Newton sets both back to 0.
    EXPECT_EQ(state.DiffTableClicks[0], 3);
    selectForm(state, SelectedForm::Newton);
    EXPECT_TRUE(state.NewtonMode);
    EXPECT_FALSE(state.LagrangeMode || state.PowersMode);
    EXPECT_EQ(state.DiffTableClicks[0], 0);
    EXPECT_EQ(state.DiffTableClicks[1], 0);
}

TEST(CancelPointCount, LooksOnlyAtTheUpperBoundAndOnlyAfterAnOk)
{
    WorkbenchState state;
    state.PointCount = 3;
    // No OK since the last reset: the text is not even read.
    EXPECT_EQ(cancelPointCount(state, "abc"), CountCancelled::HideTableAndFormula);

    state.PointCountConfirmations = 1;
    // After an OK the text is read as an integer with spaces trimmed. Only a value above 50 hides
    // the table, while zero and negative counts still show it.
    const std::pair<const char*, CountCancelled> cases[] = {
        {"50", CountCancelled::ShowTable},  {"51", CountCancelled::HideTable},
        {"0", CountCancelled::ShowTable},   {"-7", CountCancelled::ShowTable},
        {" 60 ", CountCancelled::HideTable},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(cancelPointCount(state, text), shown) << text;
    // A text that is not an integer throws, and PointCount is never changed.
    EXPECT_THROW(cancelPointCount(state, "3,5"), numtext::ConversionError);
    EXPECT_EQ(state.PointCount, 3);
}

TEST(Toggle, OddClicksShowTheTable)
{
    int clicks = 0;
    // Each click increments the count, and the table is shown while the count is odd.
    EXPECT_TRUE(clickToggle(clicks));
    EXPECT_FALSE(clickToggle(clicks));
    EXPECT_TRUE(clickToggle(clicks));
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(toggleCaption(false), "Показать");
    EXPECT_EQ(toggleCaption(true), "Убрать    ");
    // The caption's lines are joined with \r.
    EXPECT_EQ(extendedTableCaption(true), "Убрать    \rрасширенную таблицу\rконечных разностей");
}

}  // namespace
