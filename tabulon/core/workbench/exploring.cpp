/*
 * Reads and changes the node count of the generated grid held in the node table. Both functions
 * give up when heldGridSpacing fails. setHeldGridCount regenerates the grid and, when there is a
 * held formula, refills the values from it. It then applies the grid to the workbench and
 * computes.
 */
#include "core/workbench/exploring.h"

#include "core/functions/formula.h"
#include "core/functions/formula_table.h"
#include "core/nodes/node_grid.h"

namespace tabulon {

std::optional<int> heldGridCount(const Workbench& workbench)
{
    if (!heldGridSpacing(workbench.state(), workbench.screen().nodes))
        return std::nullopt;
    return workbench.state().PointCount;
}

std::optional<std::string> setHeldGridCount(Workbench& workbench, int n)
{
    const WorkbenchState& state = workbench.state();
    const TextGrid& nodes = workbench.screen().nodes;
    // Nothing is returned both here, when no grid is held, and at the end, on success.
    if (!heldGridSpacing(state, nodes))
        return std::nullopt;
    GridGeneration grid = heldGridWithCount(state, n);
    if (!grid.table)
        return grid.message;
    // Every value is computed before the workbench is touched. A formula with no value at a new
    // node therefore leaves the table as it was.
    if (const std::optional<std::string> formula = heldFormula(state, nodes)) {
        const FormulaReading reading = readFormula(*formula);
        if (!reading.formula)
            return reading.message;
        FormulaValues values = formulaValues(*reading.formula, grid.table->abscissas);
        if (!values.texts)
            return values.message;
        grid.table->values = std::move(values.texts);
        workbench.applyFormulaGrid(grid, *formula);
    } else {
        workbench.applyGeneratedGrid(grid);
    }
    workbench.compute();
    return std::nullopt;
}

}  // namespace tabulon
