// A grid of the workbench's screen shown in a string grid of a window.
#pragma once

#include "core/nodes/text_grid.h"

#include <optional>

namespace platform {
class StringGrid;
}

namespace tabulon::shell {

// Gives `grid` the size, the column width and the cell texts of `shown`,
// changing only what differs (so an open cell editor keeps its caret).
// secondRowHeight: a row 1 lower than the others, kept whenever the row
// count changes (the node table's value row).
void showGrid(platform::StringGrid* grid, const TextGrid& shown, std::optional<int> secondRowHeight = std::nullopt);

}  // namespace tabulon::shell
