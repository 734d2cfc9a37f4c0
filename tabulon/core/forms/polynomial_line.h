// The polynomial of the memo as one line, for a computer-algebra system or
// a worksheet.
#pragma once

#include <string>
#include <vector>

namespace tabulon {

// Undoes the wrapping of Perenos and Perenos1: at each line break the sign
// repeated at the start of the next line is dropped, and the "*" that marks
// a break between two factors is dropped at both ends of the break.  The
// lines of a wrapped text give back the text itself.
std::string polynomialLine(const std::vector<std::string>& memoLines);

}  // namespace tabulon
