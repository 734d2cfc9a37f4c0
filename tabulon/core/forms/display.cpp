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

std::string displayText(long double value)
{
    const std::string text = numtext::generalText(value);
    if (text.find('E') != std::string::npos)
        return numtext::coefficientExponentForm(text);
    return numtext::cutAfterComma(text, kDigitsKept);
}

void Okruglenie(const ExtendedArray& values, int pointCount, TextGrid& nodes)
{
    std::array<std::string, kArraySize> texts;
    std::size_t longest = 0;
    for (int k = 0; k < pointCount; ++k) {
        texts[k] = displayText(values[k]);
        longest = std::max(longest, numtext::charCount(texts[k]));
    }
    nodes.setDefaultColWidth(longest <= kNarrowTextLength ? kNarrowColumn
                                                          : kPixelsPerCharacter * static_cast<int>(longest));
    for (int k = 0; k < pointCount; ++k)
        nodes.setCell(k + 1, 1, texts[k]);
}

}  // namespace tabulon
