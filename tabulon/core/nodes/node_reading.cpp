#include "core/nodes/node_reading.h"

#include "numtext/numtext.h"

#include <optional>
#include <string>

namespace tabulon {

namespace {

constexpr std::string_view kPowerOfTen = "\u00B7(10^";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips an optional sign and then a run of digits; true when some digit was seen.
bool skipSignedDigits(std::string_view& s)
{
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    const auto digits = s.find_first_not_of("0123456789");
    const auto count = digits == std::string_view::npos ? s.size() : digits;
    s.remove_prefix(count);
    return count > 0;
}

// A signed decimal with an optional comma part and no exponent: "-1,5", "2".
bool isMantissa(std::string_view s)
{
    bool digits = skipSignedDigits(s);
    if (!s.empty() && s.front() == ',') {
        s.remove_prefix(1);
        while (!s.empty() && isDigit(s.front())) {
            s.remove_prefix(1);
            digits = true;
        }
    }
    return digits && s.empty();
}

bool isExponent(std::string_view s) { return skipSignedDigits(s) && s.empty(); }

// "m·(10^e)" or "m·(10^(e))" as the plain text "mEe"; nothing for any other text.
std::optional<std::string> plainExponentText(std::string_view text)
{
    const auto at = text.find(kPowerOfTen);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view mantissa = text.substr(0, at);
    std::string_view exponent = text.substr(at + kPowerOfTen.size());
    if (exponent.starts_with('(') && exponent.ends_with("))"))
        exponent = exponent.substr(1, exponent.size() - 3);
    else if (exponent.ends_with(')'))
        exponent.remove_suffix(1);
    else
        return std::nullopt;
    if (!isMantissa(mantissa) || !isExponent(exponent))
        return std::nullopt;
    return std::string(mantissa) + "E" + std::string(exponent);
}

}  // namespace

long double readNodeNumber(std::string_view text)
{
    const auto plain = plainExponentText(text);
    if (!plain)
        return numtext::readExtended(text);
    try {
        return numtext::readExtended(*plain);
    } catch (const numtext::ConversionError&) {
        // Out of range: the message names what the user sees in the cell.
        throw numtext::ConversionError(numtext::floatErrorMessage(text));
    }
}

}  // namespace tabulon
