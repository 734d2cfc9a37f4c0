// A Compute as the window runs it, and its plot: the fixture of the plot's
// core tests.
#pragma once

#include "core/workbench/compute.h"
#include "core/nodes/node_entry.h"
#include "core/nodes/node_grid.h"
#include "core/plot/plot_model.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <string>
#include <vector>

namespace tabulon::plot {

// A Compute as the window runs it: the task, the count, the texts typed
// into the node table, the form, "Вычислить".
struct Computed {
    WorkbenchState state;
    MemoryGrid nodes{51, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};
    ComputeOutcome outcome;

    Computed(int function, const std::vector<std::string>& xs, SelectedForm form,
             const std::vector<std::string>& ys = {})
    {
        if (function != 0)
            enterFunctionTask(state, function);
        else
            enterTableTask(state, nodes);
        confirmPointCount(state, nodes, std::to_string(xs.size()));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            nodes.setCell(static_cast<int>(i) + 1, 0, xs[i]);
            if (!ys.empty())
                nodes.setCell(static_cast<int>(i) + 1, 1, ys[i]);
        }
        selectForm(state, form);
        WorkbenchGrids grids{nodes, differences, extended};
        outcome = computeCommand(state, grids);
    }

    PlotModel plot(PlotOptions options = {}) const
    {
        return buildPlot(state, nodes, {outcome.polynomialShown, std::nullopt}, options);
    }
};

// N equally spaced node texts on [a; b].
inline std::vector<std::string> uniform(int n, double a, double b)
{
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i)
        texts.push_back(numtext::generalText(a + (b - a) * static_cast<long double>(i) / (n - 1)));
    return texts;
}

}  // namespace tabulon::plot
