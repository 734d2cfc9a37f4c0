/*
 * Tests the two entry points of the node table. confirmPointCount reads the typed point count and
 * counts the confirmation; for an accepted count it resizes the node grid and decides whether the
 * powers form stays offered. previewFunctionValue writes the chosen test function's value under a
 * typed abscissa. Parameterized cases cover accepted counts and previews, and plain tests cover
 * refused counts, non-numeric text, and columns emptied when the table shrinks and grows again.
 */
#include "core/nodes/node_entry.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

using namespace tabulon;

namespace {

// ---- count confirmation ----

struct CountCase {
    // Which task is active, the count text as typed, and the row count and powers offer the table
    // must end with.
    bool functionTask;
    const char* typed;
    int rows;
    bool powersOffered;
};

class ValidCount : public ::testing::TestWithParam<CountCase> {};

// The function task sizes one row and the table task two; columns are the count plus one. In these
// cases the powers form is offered for counts up to 8 and withdrawn at 9 and 50.
TEST_P(ValidCount, SizesTheTableAndOffersTheForms)
{
    const CountCase& c = GetParam();
    WorkbenchState state;
    state.FunctionTask = c.functionTask;
    // PowersMode starts selected so that a count withdrawing the powers form is seen clearing it.
    state.PowersMode = true;
    MemoryGrid nodes(5, 2);
    const CountOutcome outcome = confirmPointCount(state, nodes, c.typed);
    const int n = numtext::readInt(c.typed);
    EXPECT_TRUE(outcome.valid);
    EXPECT_EQ(outcome.powersOffered, c.powersOffered);
    EXPECT_EQ(state.PowersMode, c.powersOffered);  // a hidden form cannot stay selected
    EXPECT_EQ(state.PointCount, n);
    EXPECT_EQ(state.PointCountConfirmations, 1);
    EXPECT_EQ(nodes.colCount(), n + 1);
    EXPECT_EQ(nodes.rowCount(), c.rows);
}

// The spaced " 8 " case shows that surrounding spaces do not stop the count from being read.
INSTANTIATE_TEST_SUITE_P(Counts, ValidCount,
                         ::testing::Values(CountCase{false, "3", 2, true}, CountCase{true, "3", 1, true},
                                           CountCase{false, "2", 2, true}, CountCase{false, " 8 ", 2, true},
                                           CountCase{false, "9", 2, false}, CountCase{true, "50", 1, false}));

TEST(ConfirmPointCount, RefusedCountStaysInPointCountAndChangesNothingElse)
{
    // Counts 1, 51, 0, -4 and the largest int are refused. The typed number still lands in
    // PointCount and the confirmation is counted, but the grid, its cells and PowersMode keep
    // their values.
    for (const char* typed : {"1", "51", "0", "-4", "2147483647"}) {
        SCOPED_TRACE(typed);
        WorkbenchState state;
        state.PointCount = 4;
        state.PowersMode = true;
        MemoryGrid nodes(5, 2);
        nodes.setCell(4, 0, "7");
        const CountOutcome outcome = confirmPointCount(state, nodes, typed);
        EXPECT_FALSE(outcome.valid);
        EXPECT_EQ(state.PointCount, numtext::readInt(typed));
        EXPECT_EQ(state.PointCountConfirmations, 1);
        EXPECT_TRUE(state.PowersMode);
        EXPECT_EQ(nodes.colCount(), 5);
        EXPECT_EQ(nodes.cell(4, 0), "7");
    }
}

// The comma-decimal count makes readInt throw ConversionError. The inner catch checks the message
// and rethrows for EXPECT_THROW. Afterwards the confirmation count has already risen, while
// PointCount and the grid are unchanged.
TEST(ConfirmPointCount, TextThatIsNoIntegerFailsAfterTheConfirmationIsCounted)
{
    WorkbenchState state;
    state.PointCount = 4;
    MemoryGrid nodes(5, 2);
    EXPECT_THROW(
        {
            try {
                confirmPointCount(state, nodes, "4,5");
            } catch (const numtext::ConversionError& e) {
                EXPECT_STREQ(e.what(), "'4,5' is not a valid integer value");
                throw;
            }
        },
        numtext::ConversionError);
    EXPECT_EQ(state.PointCountConfirmations, 1);
    EXPECT_EQ(state.PointCount, 4);
    EXPECT_EQ(nodes.colCount(), 5);
}

// Counts go 6, then 4, then 6 again: columns 5 and 6 are cleared when dropped, so they return
// empty while column 4 keeps its texts.
TEST(ConfirmPointCount, ShrinkingEmptiesTheDroppedColumns)
{
    WorkbenchState state;
    MemoryGrid nodes(1, 2);
    confirmPointCount(state, nodes, "6");
    for (int col = 1; col <= 6; ++col) {
        nodes.setCell(col, 0, std::to_string(col));
        nodes.setCell(col, 1, std::to_string(col * col));
    }
    confirmPointCount(state, nodes, "4");
    confirmPointCount(state, nodes, "6");
    EXPECT_EQ(nodes.cell(4, 0), "4");
    EXPECT_EQ(nodes.cell(4, 1), "16");
    for (int col : {5, 6}) {
        EXPECT_EQ(nodes.cell(col, 0), "");
        EXPECT_EQ(nodes.cell(col, 1), "");
    }
}

TEST(ConfirmPointCount, AfterARefusedHugeCountAValidOneEmptiesOnlyRealColumns)
{
    WorkbenchState state;
    MemoryGrid nodes(1, 2);
    confirmPointCount(state, nodes, "5");
    nodes.setCell(5, 0, "5");
    confirmPointCount(state, nodes, "2147483647");  // refused; stays in PointCount
    confirmPointCount(state, nodes, "3");           // must not walk two billion columns
    EXPECT_EQ(state.PointCount, 3);
    // Growing the grid back shows that column 5 was emptied when the count 3 was applied.
    nodes.setColCount(6);
    EXPECT_EQ(nodes.cell(5, 0), "");
}

// ---- live preview of the function value ----

struct PreviewCase {
    // The test function index set in the state and the abscissa text typed into column 2.
    int formula;
    const char* typed;
    const char* value;  // the value cell afterwards; it starts as "old"
    bool tableTask = false;  // the function task otherwise
};

class Preview : public ::testing::TestWithParam<PreviewCase> {};

// The value cell starts as "old". An expected "old" means the preview left it alone, and an
// expected "" means the preview cleared it.
TEST_P(Preview, ShowsTheValueUnderTheTypedAbscissa)
{
    const PreviewCase& c = GetParam();
    WorkbenchState state;
    state.FunctionTask = !c.tableTask;
    state.TableTask = c.tableTask;
    state.FormulaIndex = c.formula;
    MemoryGrid nodes(4, 2);
    nodes.setCell(2, 0, c.typed);
    nodes.setCell(2, 1, "old");
    previewFunctionValue(state, nodes, 2);
    EXPECT_EQ(nodes.cell(2, 1), c.value);
    EXPECT_EQ(nodes.cell(2, 0), c.typed);  // the typed text itself is not rewritten
}

// Both "." and "," are read as the decimal separator, and results use ",". An expected "" marks
// cleared cells, as for function 1 at 1 and function 2 at 0 and 2.2. A lone "-", an empty abscissa
// or formula 0 leave "old".
INSTANTIATE_TEST_SUITE_P(
    Functions, Preview,
    ::testing::Values(PreviewCase{1, "1", ""}, PreviewCase{1, "1.5", "48,7299758428139"},
                      PreviewCase{1, "2", "20,0855369231877"}, PreviewCase{1, "-0.5", "0,732765009200057"},
                      PreviewCase{1, "-", "old"}, PreviewCase{1, "", "old"},
                      PreviewCase{2, "0", ""}, PreviewCase{2, "2.2", ""},
                      PreviewCase{2, "1,2", "0,644227402588184"},
                      PreviewCase{3, "1", "199,850044526492"}, PreviewCase{3, "0", ""}, PreviewCase{3, "-0.5", ""},
                      PreviewCase{4, "-3", "3"}, PreviewCase{5, "0.2", "0,5"},
                      PreviewCase{5, "-0.5", "0,137931034482759"},
                      PreviewCase{5, "1e-20", "1"},
                      PreviewCase{0, "2", "old"},
                      // A function left chosen: the table task decides, the typed value stays.
                      PreviewCase{4, "-3", "old", true}));

// Texts that begin like numbers but are not, such as "1e" and "1.5.", make the preview throw
// ConversionError.
TEST(Preview, TextThatIsNoNumberLeavesTheValueCell)
{
    WorkbenchState state;
    state.FunctionTask = true;
    state.FormulaIndex = 5;
    MemoryGrid nodes(3, 2);
    for (const char* typed : {",", "1e", "1.5.", "x"}) {
        nodes.setCell(1, 0, typed);
        nodes.setCell(1, 1, "old");
        try {
            previewFunctionValue(state, nodes, 1);
            ADD_FAILURE() << typed << " was read as a number";
        } catch (const numtext::ConversionError& e) {
            // the message names the text after its first "." became ","
            EXPECT_EQ(std::string(e.what()), "'" + numtext::firstDotToComma(typed) + "' is not a valid floating point value");
        }
        // Checked after the catch, so the old value must survive the failed read.
        EXPECT_EQ(nodes.cell(1, 1), "old");
    }
}

}  // namespace
