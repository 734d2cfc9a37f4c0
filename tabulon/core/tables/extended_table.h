// The extended table of finite differences: the uniform grid of the last
// Newton Compute, extended by four points with the same step, the test
// function at all of them and all their finite differences.  The error
// estimate reads its differences of order N.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

namespace tabulon {

// Builds ExtDiffTable for the current test function (FormulaIndex 1..5) from
// NodeX[0..N-1] and NewtonStep, and writes its texts into `grid` (N+5 rows,
// N+3 columns).  Where the grid starts depends on the function: it avoids
// the points next to the nodes at which the function is not defined.
void buildExtendedTable(WorkbenchState& state, TextGrid& grid);

}  // namespace tabulon
