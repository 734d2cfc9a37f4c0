// Pieces of LaTeX made from numbers.  Nothing a user typed reaches the
// document as it was typed: a typed number is read first and written again
// from its digits, sign, comma and exponent, and a text of the workbench's
// memo passes through a filter that knows every character it may hold and
// writes each of them itself.
#pragma once

#include "core/solution/exact_number.h"

#include <gmpxx.h>

#include <string>
#include <string_view>

namespace tabulon::solution {

// Whether a long number gets break points (for the document's running text)
// or stays one unbroken string (for a single line to copy).
enum class Breaks { Allowed, None };

// Which of two exact ways a value that is a finite decimal is written:
// results of divisions read best as fractions (1/2, 2/3), powers and
// products of the typed decimals as decimals (0,01).
enum class NumberStyle { Fraction, Decimal };

// An exact value for a formula: an integer; with NumberStyle::Fraction a
// short fraction as \frac, else a finite decimal with the decimal comma;
// with NumberStyle::Decimal a finite decimal first; any other fraction as
// \frac, or, when its terms are long and breaks are allowed, as "p/q" that
// may break between its digits.  A negative value starts with "-".
std::string texNumber(const mpq_class& value, NumberStyle style = NumberStyle::Fraction,
                      Breaks breaks = Breaks::Allowed);

// The same for a factor after a sign or an operator: negative values in
// parentheses.
std::string texOperand(const mpq_class& value, NumberStyle style = NumberStyle::Fraction);

// About how many characters wide texNumber(value, style) prints.
std::size_t texWidth(const mpq_class& value, NumberStyle style = NumberStyle::Fraction);

// A break point between two factors of a product: taken only where no sign
// of the formula offers one.
inline constexpr const char* kFactorBreak = "\\penalty1000 ";

// " \approx d,ddd" with 15 significant digits for a value written as a
// long fraction that no decimal ends (994694960212201/300000000000000);
// nothing for any other value.
std::string texApproximation(const mpq_class& value);

// A decimal text as written ("0{,}5", "-1{,}5\cdot 10^{-7}"), from its parts.
std::string texDecimal(const DecimalText& text);

// A text of the workbench's memo or value window ("(1/2)(x-3)+1,5·(10^(-5))")
// as a formula.  Characters other than the ones such texts are made of are
// left out.  Factors in parentheses are kept whole; lines may break between
// them.
std::string texFromWorkbenchText(std::string_view text);

}  // namespace tabulon::solution
