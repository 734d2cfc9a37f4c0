// Exact values of the decimal texts the workbench reads and writes.  A
// decimal text is a fraction with a power of ten below it: "0,1" is 1/10.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace tabulon::solution {

// A decimal text taken apart: "-12,50E-3" is negative, "12", "50", -3.
struct DecimalText {
    bool negative = false;
    std::string integerDigits;   // before the comma; may be empty (",5")
    std::string fractionDigits;  // after the comma; may be empty
    long exponent = 0;           // the power of ten written after the mantissa
};

// Longest mantissa and largest exponent taken: far beyond what a double
// carries, and small enough that one value stays a few thousand digits.
inline constexpr std::size_t kMaxMantissaDigits = 400;
inline constexpr long kMaxExponent = 1000;

// Reads what a node-table cell holds: blanks around it, an optional sign,
// digits with an optional comma and an optional exponent (E or e), or the
// exponent forms the workbench writes itself, "m·(10^e)" and "m·(10^(e))".
// Nothing for any other text, and for a mantissa or an exponent beyond the
// limits above.
std::optional<DecimalText> readDecimalText(std::string_view text);

// The exact value of a decimal text.
mpq_class exactValue(const DecimalText& text);

// The exact value of a text readDecimalText reads; nothing otherwise.
std::optional<mpq_class> exactValueOf(std::string_view text);

}  // namespace tabulon::solution
