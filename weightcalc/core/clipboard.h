// Copying the weights and pasting function values, without the window.
#pragma once

#include "calculator.h"

#include <optional>
#include <string>
#include <string_view>

namespace weightcalc {

// The weights the weights grid shows, with their full texts (the general
// number text of each, not the cut one of the grid), tab-separated in one
// row; nothing while the grid shows no weights of a successful press.
std::optional<std::string> weightsText(const Calculator& calculator);

// A pasted row or column of values typed into the value grid's cells: all
// of them from the first cell when there is one value per cell, otherwise
// from column `currentCol` on.  A decimal comma or point is kept as written,
// as when typed.  Returns the message when the text is refused; the cells
// are then unchanged.
std::optional<std::string> pasteValues(Calculator& calculator, int currentCol, std::string_view text);

}  // namespace weightcalc
