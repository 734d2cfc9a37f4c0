// Commands of the plot window that explore the workbench: each changes the
// node table through the Workbench interface exactly as the user's own
// steps in the main window would, then computes as "Вычислить" does.
#pragma once

#include "core/workbench/workbench.h"

#include <optional>
#include <string>

namespace tabulon {

// The count of the generated grid the node table holds, if it holds one.
std::optional<int> heldGridCount(const Workbench& workbench);

// The grid the node table holds, generated again on its interval with n
// nodes (2..50) and its own kind, as "Задать узлы…" would (with the values
// of the typed formula that gave the table its values), then computed.
// Returns the message that refuses it, when f has no value at a new node;
// nothing changes then.  Without a held grid nothing happens.
std::optional<std::string> setHeldGridCount(Workbench& workbench, int n);

}  // namespace tabulon
