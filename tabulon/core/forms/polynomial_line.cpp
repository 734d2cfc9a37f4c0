#include "core/forms/polynomial_line.h"

namespace tabulon {

std::string polynomialLine(const std::vector<std::string>& memoLines)
{
    std::string text;
    for (std::size_t i = 0; i < memoLines.size(); ++i) {
        std::string_view line = memoLines[i];
        if (i > 0 && !text.empty() && !line.empty()) {
            const char mark = line.front();
            if (mark == '*' && text.back() == '*') {
                // A break between two factors: ")*" + "*(" was ")(".
                text.pop_back();
                line.remove_prefix(1);
            } else if ((mark == '+' || mark == '-') && text.back() == mark) {
                // A break after a sign: the sign was repeated.
                line.remove_prefix(1);
            }
        }
        text += line;
    }
    return text;
}

}  // namespace tabulon
