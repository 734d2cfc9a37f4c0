// Weight texts of the weights grid (Okruglenie): each weight's general number
// text, a plain decimal cut to 8 digits after the comma (never rounded), and
// the one column width that fits the widest integer part, or the longest
// text with a power of ten when that is wider.
#pragma once

#include "lagrange_weights.h"

#include <string>
#include <vector>

namespace weightcalc {

struct WeightRow {
    std::vector<std::string> texts;  // W_0..W_n
    int defaultColWidth = 0;         // pixels, for every column
};

// A weight small or large enough for exponent notation keeps all its digits
// and shows its power of ten as "·(10^(-5))": cutting its mantissa would say
// nothing about its size, and dropping the exponent would be a wrong number.
WeightRow Okruglenie(const WeightArray& weights, int n);

}  // namespace weightcalc
