// Node-count confirmation and node-table typing, without their window.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <string>

namespace tabulon {

struct CountOutcome {
    bool valid = false;           // false: the count window must be shown
    bool powersOffered = false;   // "по степеням х" shown (N <= 8)
};

// The state part of the count panel's OK with the text typed in its edit:
// counts the confirmation, reads the count (a text that is not an integer
// throws ConversionError after the confirmation was counted), and for a
// valid count empties the dropped columns and sizes the node table
// (N+1 columns; 1 row in the function task, 2 otherwise).  An invalid count
// leaves PointCount holding it, as the window does until the count window's
// OK sets it to 0.
CountOutcome confirmPointCount(WorkbenchState& state, TextGrid& nodes, const std::string& countText);

// After every change of the text in a node cell of column `col`: in the
// function task, the value cell under it shows the test function's value at
// the abscissa (empty outside the domain).  A text that is not a number
// throws ConversionError and leaves the value cell as it was.
void previewFunctionValue(const WorkbenchState& state, TextGrid& nodes, int col);

}  // namespace tabulon
