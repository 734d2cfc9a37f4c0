// Inputs shared by the Tabulon benchmarks.
#pragma once

#include "core/functions/test_functions.h"
#include "core/nodes/text_grid.h"
#include "core/workbench/compute.h"
#include "core/workbench/workbench_state.h"

#include <benchmark/benchmark.h>
#include <numtext/numtext.h>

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

// The whole Compute command on the state's test function, its abscissas
// typed into the node table as their texts: the checks, the function's
// values and the selected form, without a window.
inline void computeCommandBench(benchmark::State& bench, WorkbenchState state)
{
    MemoryGrid nodes(state.PointCount + 1, 2);
    for (int i = 0; i < state.PointCount; ++i)
        nodes.setCell(i + 1, 0, numtext::generalText(state.NodeX[i]));
    MemoryGrid differences(10, 10);
    MemoryGrid extended(10, 10);
    WorkbenchGrids grids{nodes, differences, extended};
    for (auto _ : bench) {
        const ComputeOutcome outcome = computeCommand(state, grids);
        if (outcome.stop != ComputeOutcome::Stop::Finished) {
            bench.SkipWithError("the Compute stopped");
            break;
        }
        benchmark::DoNotOptimize(outcome.memoLines.data());
    }
}

}  // namespace tabulon::bench
