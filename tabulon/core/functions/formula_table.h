// The typed formula behind the node table: remembered when its values are
// written, held for as long as the table keeps the texts written.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <optional>
#include <string>

namespace tabulon {

// Remembers that the node table's texts, as they are now, are the nodes
// and the values of `formula`.
void noteFormulaWritten(WorkbenchState& state, const std::string& formula, const TextGrid& nodes);

// The formula whose nodes and values the table task's table holds exactly
// as they were written (nothing once any text of either row changed, or in
// the function task).
std::optional<std::string> heldFormula(const WorkbenchState& state, const TextGrid& nodes);

}  // namespace tabulon
