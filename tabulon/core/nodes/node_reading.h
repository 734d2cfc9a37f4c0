// Reading the numbers of the node table.
#pragma once

#include <string_view>

namespace tabulon {

// The number in a node-table cell.  Besides everything numtext::readExtended
// reads, it reads the exponent forms the workbench itself writes into value
// cells, "m·(10^e)" and "m·(10^(e))", as the numbers they show (m·10^e), so a
// table rewritten by the Newton form can be computed again.  Anything else
// throws numtext::ConversionError with the cell's own text.
long double readNodeNumber(std::string_view text);

}  // namespace tabulon
