// The display form of table values: the general number text with a power
// of ten written as "·(10^e)" and at most 12 digits after the comma.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <numtext/numtext.h>

namespace tabulon {

// The display form of one value.  A mantissa in exponent form keeps all its
// digits; a plain decimal text is cut (not rounded) after 12 digits.  The
// difference tables show their entries in this form too.
numtext::NumberText displayText(long double value);
numtext::NumberText displayText(const numtext::NumberDigits& digits);

// Writes the display form of values 0..pointCount-1 into the value row of
// the node table (value k under node k, cell [k+1, 1]) after setting the
// one column width of the table: 64 pixels for texts of up to 8 characters,
// otherwise 8 pixels per character of the longest text.
void Okruglenie(const ExtendedArray& values, int pointCount, TextGrid& nodes);

}  // namespace tabulon
