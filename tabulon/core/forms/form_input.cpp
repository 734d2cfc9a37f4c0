/*
 * Reads a form's abscissas and values as doubles and checks the abscissas for repeats.
 */
#include "core/forms/forms.h"

#include "core/nodes/node_reading.h"

namespace tabulon {

void readFormInput(const WorkbenchState& state, const TextGrid& nodes, DoubleArray& x, DoubleArray& y)
{
    const int n = state.PointCount;
    for (int i = 0; i < n; ++i) {
        // Checked for every node, so the source is chosen per node.
        if (state.testFunctionChosen()) {
            x[i] = static_cast<double>(state.NodeX[i]);
            y[i] = static_cast<double>(state.valuesOf(state.FormulaIndex)[i]);
        } else {
            x[i] = static_cast<double>(readNodeNumber(nodes.cell(i + 1, 0)));
            y[i] = static_cast<double>(readNodeNumber(nodes.cell(i + 1, 1)));
        }
    }
}

bool nodesDistinct(const DoubleArray& x, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (x[i] - x[j] == 0)
                return false;
    return true;
}

}  // namespace tabulon
