#include "weight_text.h"

#include "numtext/numtext.h"

#include <algorithm>

namespace weightcalc {

namespace {
constexpr std::size_t kWeightDigits = 8;
constexpr int kPixelsPerCharacter = 8;
}  // namespace

WeightRow Okruglenie(const WeightArray& weights, int n)
{
    WeightRow row;
    std::size_t widestCommaPosition = 0;  // position from 1; 0 when no text has a comma
    for (int i = 0; i <= n; ++i) {
        const std::string text = numtext::generalText(weights[static_cast<std::size_t>(i)]);
        const auto comma = text.find(',');
        if (comma != std::string::npos)
            widestCommaPosition = std::max(widestCommaPosition, comma + 1);
        const bool exponent = text.find('E') != std::string::npos;
        row.texts.push_back(exponent ? numtext::coefficientExponentForm(text)
                                     : numtext::cutAfterComma(text, kWeightDigits));
    }
    row.defaultColWidth = (static_cast<int>(widestCommaPosition) + static_cast<int>(kWeightDigits)) * kPixelsPerCharacter;
    return row;
}

}  // namespace weightcalc
