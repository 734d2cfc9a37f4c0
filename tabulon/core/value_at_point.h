// The value of the last computed polynomial of the selected form at a point.
#pragma once

#include "workbench_state.h"

#include <optional>
#include <string>

namespace tabulon {

// `point` is the typed text with its first "." already replaced by ",".
// Returns the result line "L<N-1>(<point>) = <value>", or nothing when no
// form is selected.  A text that is not a number throws ConversionError.
std::optional<std::string> valueLine(const WorkbenchState& state, const std::string& point);

}  // namespace tabulon
