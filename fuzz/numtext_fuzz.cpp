// Reading numbers: any text either reads as a finite number or fails with
// the exact conversion-error message, and what reads comes back through the
// general number text.
#include "check.h"

#include <numtext/numtext.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using numtext::ConversionError;

// A message as what() carries it: up to its first NUL byte.
std::string asWhat(const std::string& message) { return message.substr(0, message.find('\0')); }

// Significant digits of the mantissa of an accepted text: leading and
// trailing zeros do not count.
std::size_t significantDigits(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E')
            break;
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
            digits += c;
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits.size();
}

void checkFloat(const std::string& text)
{
    long double v = 0;
    try {
        v = numtext::readExtended(text);
    } catch (const ConversionError& e) {
        FUZZ_CHECK(e.what() == asWhat(numtext::floatErrorMessage(text)), e.what());
        return;
    }
    FUZZ_CHECK(std::isfinite(v), text);

    // The general number text of the value reads again, and gives itself.
    const std::string shown = numtext::generalText(v);
    long double again = 0;
    try {
        again = numtext::readExtended(shown);
    } catch (const ConversionError& e) {
        FUZZ_CHECK(false, text + " -> " + shown + ": " + e.what());
    }
    FUZZ_CHECK(numtext::generalText(again) == shown, text + " -> " + shown);
    // A text of at most 15 significant digits is what it shows: the value
    // read back from the shown text is the value read.
    if (significantDigits(text) <= 15)
        FUZZ_CHECK(again == v, text + " -> " + shown);

    // A sign in front negates.
    if (text[0] >= '0' && text[0] <= '9')
        FUZZ_CHECK(numtext::readExtended("-" + text) == -v, text);

    // The exponent forms rewrite exactly the "E" part.
    const bool exponent = shown.find('E') != std::string::npos;
    const std::string coefficient = numtext::coefficientExponentForm(shown);
    const std::string node = numtext::nodeExponentForm(shown);
    FUZZ_CHECK(exponent == (coefficient != shown) && exponent == (node != shown), shown);
    FUZZ_CHECK(!exponent || coefficient.find("\u00B7(10^") != std::string::npos, coefficient);
    const std::string cut = numtext::cutAfterComma(shown, 12);
    FUZZ_CHECK(shown.compare(0, cut.size(), cut) == 0, shown + " cut to " + cut);
}

void checkInt(const std::string& text)
{
    std::int32_t i = 0;
    try {
        i = numtext::readInt(text);
    } catch (const ConversionError& e) {
        FUZZ_CHECK(e.what() == asWhat(numtext::intErrorMessage(text)), e.what());
        return;
    }
    FUZZ_CHECK(numtext::readInt(std::to_string(i)) == i, text);
    // Every integer text is a number text too, of the same value.
    try {
        FUZZ_CHECK(numtext::readExtended(text) == i, text);
    } catch (const ConversionError&) {
        FUZZ_CHECK(false, "integer " + text + " does not read as a number");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkFloat(text);
    checkInt(text);
    // The typed "." becomes the comma only once.
    const std::string comma = numtext::firstDotToComma(text);
    FUZZ_CHECK(comma.size() == text.size(), text);
    checkFloat(comma);
    FUZZ_CHECK(numtext::charCount(text) <= text.size(), text);
    return 0;
}
