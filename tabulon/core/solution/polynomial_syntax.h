// The polynomial expanded in powers of x, as one line in the syntax of
// other tools, with exact coefficients.
#pragma once

#include "core/solution/exact_interpolation.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabulon::solution {

enum class PolynomialSyntax {
    Latex,   // a formula for math mode, without delimiters: \frac{1}{2}x^{2}+\frac{1}{2}x
    Python,  // a line that defines P: from fractions import Fraction; P = lambda x: ...
    Ascii,   // an expression in x for spreadsheets and calculators: 0.5*x^2+0.5*x
};

// "latex", "python", "ascii".
std::optional<PolynomialSyntax> polynomialSyntaxNamed(std::string_view name);

// a[k] is the coefficient of x^k; the terms are written from the highest
// power down, absent ones left out; the zero polynomial is 0.
std::string polynomialInSyntax(const Rationals& a, PolynomialSyntax syntax);

}  // namespace tabulon::solution
