// A Newton Compute as the Compute input checks hand it over: the state with
// NodeX (and the test function's values), the node table with "." already
// replaced, and three memory grids for the node, difference and extended
// tables.
#pragma once

#include "core/workbench/compute.h"
#include "core/forms/forms.h"
#include "numtext/numtext.h"
#include "core/functions/test_functions.h"
#include "core/nodes/text_grid.h"

#include <string>
#include <vector>

namespace tabulon::testing {

class NewtonRun {
public:
    WorkbenchState state;
    MemoryGrid nodes{kMaxPoints + 1, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};
    WorkbenchGrids grids{nodes, differences, extended};
    ComputeOutcome outcome;

    NewtonRun() { state.NewtonMode = true; state.LagrangeMode = false; }

    // The table task with typed abscissas and values.
    void table(const std::vector<std::string>& xs, const std::vector<std::string>& ys)
    {
        state.TableTask = true;
        state.FunctionTask = false;
        state.FormulaIndex = 0;
        placeNodes(xs);
        for (std::size_t i = 0; i < ys.size(); ++i)
            nodes.setCell(static_cast<int>(i) + 1, 1, ys[i]);
    }

    // The function task: the values of test function k at the abscissas.
    void function(int k, const std::vector<std::string>& xs)
    {
        state.TableTask = false;
        state.FunctionTask = true;
        state.FormulaIndex = k;
        placeNodes(xs);
        for (std::size_t i = 0; i < xs.size(); ++i)
            state.valuesOf(k)[i] = testFunction(k, static_cast<double>(state.NodeX[i]));
    }

    void run()
    {
        outcome = {};
        state.DiffTableClicks = {0, 0};
        buildNewton(state, grids, outcome);
    }

    std::string memoText() const
    {
        std::string text;
        for (const auto& line : outcome.memoLines)
            text += line;
        return text;
    }

    // The visible cells of a grid, row by row.
    static std::vector<std::vector<std::string>> rowsOf(const TextGrid& grid)
    {
        std::vector<std::vector<std::string>> rows(grid.rowCount());
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.colCount(); ++c)
                rows[r].push_back(grid.cell(c, r));
        return rows;
    }

private:
    void placeNodes(const std::vector<std::string>& xs)
    {
        state.PointCount = static_cast<int>(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            nodes.setCell(static_cast<int>(i) + 1, 0, xs[i]);
            state.NodeX[i] = numtext::readExtended(xs[i]);
        }
    }
};

}  // namespace tabulon::testing
