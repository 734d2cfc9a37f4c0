#include "core/nodes/node_entry.h"

#include "core/functions/test_functions.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

namespace tabulon {

CountOutcome confirmPointCount(WorkbenchState& state, TextGrid& nodes, const std::string& countText)
{
    ++state.PointCountConfirmations;
    state.PolynomialShown = false;  // a new count is new node data
    const int previous = state.PointCount;
    state.PointCount = numtext::readInt(countText);
    const int n = state.PointCount;

    CountOutcome outcome;
    if (n < kMinPoints || n > kMaxPoints)
        return outcome;
    outcome.valid = true;

    // Dropped columns lose their texts so that they come back empty.
    if (previous > n)
        emptyNodeColumns(nodes, n + 1, previous);
    nodes.setColCount(n + 1);
    nodes.setRowCount(state.FunctionTask ? 1 : 2);

    outcome.powersOffered = n <= kMaxPowersPoints;
    if (!outcome.powersOffered)
        state.PowersMode = false;
    return outcome;
}

void previewFunctionValue(const WorkbenchState& state, TextGrid& nodes, int col)
{
    if (!state.FunctionTask)
        return;
    // The abscissa decides, whichever cell of the column is being typed.
    const std::string typed = numtext::firstDotToComma(nodes.cell(col, 0));
    if (typed.empty() || typed == "-")
        return;
    const double x = static_cast<double>(numtext::readExtended(typed));

    if (!state.testFunctionChosen())
        return;
    const int k = state.FormulaIndex;
    nodes.setCell(col, 1, definedAt(k, x, DomainTest::Double) ? numtext::generalText(testFunction(k, x)) : "");
}

}  // namespace tabulon
