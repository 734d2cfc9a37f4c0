/*
 * Renders table values in display form and fills the node table's value row. All texts are made
 * first, so the table's one column width can come from the longest text before any cell is
 * written.
 */
#include "core/forms/display.h"

#include <numtext/numtext.h>

#include <algorithm>
#include <cstddef>

namespace tabulon {

namespace {
constexpr std::size_t kDigitsKept = 12;
constexpr std::size_t kNarrowTextLength = 8;
constexpr int kNarrowColumn = 64;
constexpr int kPixelsPerCharacter = 8;
}  // namespace

numtext::NumberText displayText(long double value) { return numtext::tableText(value, kDigitsKept); }

numtext::NumberText displayText(const numtext::NumberDigits& digits) { return numtext::tableText(digits, kDigitsKept); }

void Okruglenie(const ExtendedArray& values, int pointCount, TextGrid& nodes)
{
    // Holds up to kArraySize texts, so pointCount must not exceed it.
    std::array<std::string, kArraySize> texts;
    std::size_t longest = 0;
    for (int k = 0; k < pointCount; ++k) {
        const numtext::NumberText text = displayText(values[k]);
        texts[k] = text.view();
        // The length in characters as tableText counts it, not the string's byte length.
        longest = std::max(longest, text.characters);
    }
    nodes.setDefaultColWidth(longest <= kNarrowTextLength ? kNarrowColumn
                                                          : kPixelsPerCharacter * static_cast<int>(longest));
    for (int k = 0; k < pointCount; ++k)
        nodes.setCell(k + 1, 1, texts[k]);
}

}  // namespace tabulon
