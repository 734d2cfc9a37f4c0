// A freshly computed form on a typed table or a test function's nodes, for
// the tests of the Lagrange and power forms and of the value at a point.
#pragma once

#include "core/forms/forms.h"
#include "core/nodes/text_grid.h"

#include <string>
#include <vector>

namespace tabulon::form_testing {

struct FormRun {
    WorkbenchState state;
    MemoryGrid nodes{51, 2};
    ComputeOutcome outcome;

    // The table task with the texts of the node table as Compute leaves them.
    void typeTable(const std::vector<std::string>& xs, const std::vector<std::string>& ys)
    {
        state.PointCount = static_cast<int>(xs.size());
        state.TableTask = true;
        state.FormulaIndex = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            nodes.setCell(static_cast<int>(i) + 1, 0, xs[i]);
            nodes.setCell(static_cast<int>(i) + 1, 1, ys[i]);
        }
    }

    void lagrange(const std::vector<std::string>& xs, const std::vector<std::string>& ys)
    {
        typeTable(xs, ys);
        buildLagrange(state, nodes, outcome);
    }

    void powers(const std::vector<std::string>& xs, const std::vector<std::string>& ys)
    {
        typeTable(xs, ys);
        state.LagrangeMode = false;
        state.PowersMode = true;
        buildPowers(state, nodes, outcome);
    }

    std::string memoText() const
    {
        std::string text;
        for (const auto& line : outcome.memoLines)
            text += line;
        return text;
    }
};

}  // namespace tabulon::form_testing
