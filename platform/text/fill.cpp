/*
 * Builds the result in one left-to-right pass over the pattern, so text copied in from a part is
 * never scanned again for marks.
 */
#include "fill.h"

namespace platform {

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> parts)
{
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // The digit picks the part by position: "%3" gives k = 2, the third part. "%0" or a
            // mark past the last part is copied as it stands.
            const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (k < parts.size()) {
                text += parts.begin()[k];
                ++i;
                continue;
            }
        }
        text += pattern[i];
    }
    return text;
}

}  // namespace platform
