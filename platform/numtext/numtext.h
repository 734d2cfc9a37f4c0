// Number text shared by both programs: the one conversion from a floating
// value to text, the two exponent rewrites, the digit cut, and reading
// typed numbers written with the decimal comma.  No Qt here: the cores and
// the command-line programs link this library.
//
// All texts are UTF-8.  The middle dot of the exponent forms is U+00B7,
// two bytes in UTF-8; use charCount() where a length in characters matters.
#pragma once

#include <cfloat>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

static_assert(LDBL_MANT_DIG == 64, "long double must be the 80-bit extended type");

namespace numtext {

// A text that does not read as a number.  what() is the exact message the
// user sees ("'abc' is not a valid floating point value").
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kMiddleDot = "\u00B7";

// The general number text: rounded to 15 significant digits; fixed notation
// for 0,0001 <= |rounded| < 10^15, otherwise "d,dddE-x"; trailing zeros and a
// trailing comma dropped; zero is "0".  Non-finite values give INF, -INF, NAN.
std::string generalText(long double value);

// The correctly rounded decimal conversion under generalText: a finite value
// with 15 significant digits in the C library's "%.14Le" layout
// ("-1.23450000000000e-05"), the same text byte for byte.
struct ScientificText {
    char text[32];
    std::size_t size;
    std::string_view view() const { return {text, size}; }
};
ScientificText scientificText(long double value);

// The correctly rounded 15 significant digits of a value, the one
// conversion under its texts: a caller that shows one value in several
// forms converts it once and shapes each text from these.
struct NumberDigits {
    char digits[31] = {};  // 15 digits, then zeros: room to copy 16 bytes from any of the 15
    unsigned char count = 0;  // without trailing zeros; 0 for a value without digits
    bool negative = false;
    int exponent = 0;         // the value is d,ddd × 10^exponent
    std::string_view special; // "0", "NAN", "INF", "-INF" for a value without digits
};
NumberDigits numberDigits(long double value);
NumberDigits numberDigits(double value);  // the same digits, sooner

// generalText and tableText of the value whose digits these are.
std::string generalText(const NumberDigits& digits);

// A number text in a fixed buffer, made without allocating.
struct NumberText {
    char text[48];
    std::size_t size = 0;        // bytes
    std::size_t characters = 0;  // characters: the middle dot counts once
    std::string_view view() const { return {text, size}; }
};

// The general number text as the tables show it: an exponent in the
// coefficient exponent form ("1,5·(10^(-7))"), and a plain text cut (not
// rounded) after `decimals` digits after its comma.  The same text as
// coefficientExponentForm or cutAfterComma of generalText, written once
// from the correctly rounded digits.
NumberText tableText(long double value, std::size_t decimals);
NumberText tableText(const NumberDigits& digits, std::size_t decimals);

// tableText without a cut: coefficientExponentForm of generalText.
inline constexpr std::size_t kAllDecimals = static_cast<std::size_t>(-1);

// "1,5E-7" -> "1,5·(10^(-7))", "2E20" -> "2·(10^20)"; a text without "E"
// is returned unchanged.
std::string coefficientExponentForm(std::string_view text);

// Exponent form used for abscissas inside "(x-...)" factors:
// "1E20" -> "1·(10^20)", "1E-5" -> "1·10^(-5)".
std::string nodeExponentForm(std::string_view text);

// Keeps at most `digits` characters after the first comma (no rounding).
// A text without a comma is returned unchanged.
std::string cutAfterComma(std::string_view text, std::size_t digits);

// Replaces the first "." by ","; other points stay.
std::string firstDotToComma(std::string_view text);

// Reads a decimal number with the decimal comma: leading and trailing
// blanks ignored, optional sign, digits with an optional comma, optional
// exponent (E or e, optional sign, digits).  The result is correctly rounded
// to extended precision.  Anything else, or a value out of range, throws
// ConversionError "'<text>' is not a valid floating point value".
long double readExtended(std::string_view text);

// Reads a 32-bit signed decimal integer (blanks around it ignored, optional
// sign).  Otherwise throws "'<text>' is not a valid integer value".
std::int32_t readInt(std::string_view text);

// The two conversion-error messages, for callers that report a failed
// conversion themselves.  The text is quoted as quotedText() gives it.
std::string floatErrorMessage(std::string_view text);
std::string intErrorMessage(std::string_view text);

// A text the user typed or pasted, as a message quotes it: whole up to
// kQuotedChars characters, otherwise its first kQuotedChars characters
// and "…".  A pasted megabyte then still makes a message that fits on the
// screen and is made at once.
inline constexpr std::size_t kQuotedChars = 40;
std::string quotedText(std::string_view text);

// Number of characters (code points) of a UTF-8 text.
std::size_t charCount(std::string_view utf8);

}  // namespace numtext
