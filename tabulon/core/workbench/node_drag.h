// Dragging a node of the plot: where it may go, what the plot shows while
// it moves (worked out on copies, not on the workbench), and the drop,
// which writes the node's texts as typing them does and computes.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench.h"

#include <optional>
#include <string>

namespace tabulon {

// The step a dragged node snaps to: about a hundredth of the view's width,
// rounded down to 1, 2 or 5 times a power of ten, so the texts written stay
// short decimals.
double dragStep(double viewFrom, double viewTo);

// The abscissa text of node i (0-based) dragged to x: x rounded to a
// multiple of `step`, as the general number text.  None when that place is
// not allowed: on or beyond the nearest abscissa below or above the node's
// own (the nodes keep their order and stay distinct as Compute reads them),
// or where f has no value (the test function's domain as Compute checks
// it, or the typed formula's).
std::optional<std::string> draggedAbscissa(const WorkbenchState& state, const TextGrid& nodes, int i, double x,
                                           double step);

// A value text for a dragged node of the table task: y rounded to `step`.
std::string draggedValue(double y, double step);

// Node i's new texts: its abscissa, its value (the table task; none keeps it).
struct NodeMove {
    int node = 0;
    std::optional<std::string> x;
    std::optional<std::string> y;
};

// What the workbench will hold once `move` is dropped, worked out on copies
// of its state and node table (the workbench is not touched): the texts
// written as typing writes them, then Compute.  The plot of the drag is
// built from it.
struct MovedWorkbench {
    WorkbenchState state;
    MemoryGrid nodes{1, 1};
    bool polynomialShown = false;
};
MovedWorkbench movedCopy(const Workbench& workbench, const NodeMove& move);

// The drop: the texts written through setNode/setNodeValue as typing them
// does (the formula's values follow a held formula), then "Вычислить";
// one change of the table for undo.
void dropNode(Workbench& workbench, const NodeMove& move);

}  // namespace tabulon
