// Decimal texts of exact values: the workbench's general number text of a
// fraction (15 significant digits), and the finite decimal expansion of a
// fraction whose denominator has no prime factors but 2 and 5.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>

namespace tabulon::solution {

// The general number text of the value rounded to 15 significant digits
// (ties to even), shaped as the workbench shapes the text of a double.
std::string generalTextOf(const mpq_class& value);

// The value as a finite decimal, digits and a sign only: "-0.125" with
// `point` '.', "-0,125" with ','.  Nothing when the expansion does not end
// or needs more than `maxDigits` digits (zeros after the point included).
std::optional<std::string> finiteDecimal(const mpq_class& value, char point, std::size_t maxDigits);

// Whether a fraction is short enough to read best as a fraction (2/3,
// 1/50) rather than as a decimal: up to 9 digits over up to 6.
bool isShortFraction(const mpq_class& value);

// The number of decimal digits of an integer's magnitude.
std::size_t decimalDigits(const mpz_class& value);

}  // namespace tabulon::solution
