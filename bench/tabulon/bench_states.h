// Inputs shared by the Tabulon benchmarks.
#pragma once

#include "core/functions/test_functions.h"
#include "core/workbench/workbench_state.h"

namespace tabulon::bench {

// Test function 5 on n nodes with the step 1/8, centred on 0, as Compute
// leaves it: values with fifteen digits, so every coefficient is a decimal
// and the texts are as long as they get; the step is exact, so the grid is
// uniform.
inline WorkbenchState runge(int n)
{
    WorkbenchState state;
    state.PointCount = n;
    state.FunctionTask = true;
    state.FormulaIndex = 5;
    for (int i = 0; i < n; ++i) {
        state.NodeX[i] = (i - (n - 1) / 2.0L) / 8;
        state.FormulaY[4][i] = Formula5(static_cast<double>(state.NodeX[i]));
    }
    return state;
}

}  // namespace tabulon::bench
