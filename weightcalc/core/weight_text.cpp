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
    std::size_t longestExponentText = 0;  // in characters
    for (int i = 0; i <= n; ++i) {
        const std::string text = numtext::generalText(weights[static_cast<std::size_t>(i)]);
        const auto comma = text.find(',');
        if (comma != std::string::npos)
            widestCommaPosition = std::max(widestCommaPosition, comma + 1);
        if (text.find('E') != std::string::npos) {
            row.texts.push_back(numtext::coefficientExponentForm(text));
            longestExponentText = std::max(longestExponentText, numtext::charCount(row.texts.back()));
        } else {
            row.texts.push_back(numtext::cutAfterComma(text, kWeightDigits));
        }
    }
    // The width rule fits the longest plain text, cut after the comma; a
    // text with a power of ten is never cut, so the columns widen to it at
    // the same pixels per character.
    const std::size_t characters = std::max(widestCommaPosition + kWeightDigits, longestExponentText);
    row.defaultColWidth = static_cast<int>(characters) * kPixelsPerCharacter;
    return row;
}

}  // namespace weightcalc
