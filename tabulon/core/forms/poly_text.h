// Assembly of a polynomial text from coefficient pairs and product texts.
#pragma once

#include "core/workbench/workbench_state.h"

#include <array>
#include <string>
#include <string_view>

namespace tabulon {

using TextArray = std::array<std::string, kArraySize>;

// How a decimal coefficient 1 or -1 is written.  The Lagrange and Newton
// terms always leave the digit out (a term with an empty product then adds
// nothing, or only its sign); the power form leaves it out only before a
// power of x, so that its constant term reads "1", "+1" or "-1".
enum class UnitDigit { AlwaysLeftOut, LeftOutBeforeFactors };

// Appends one term to a polynomial text: coefficient c (signed numerator),
// its denominator d (1 for a decimal value), |c| as abs, then the factor
// text.  A positive term carries "+" unless the text is still empty, a
// negative one "-" always; a fraction is written "(n/d)"; c = 0 adds nothing.
void appendTerm(std::string& text, double c, double d, double abs, const std::string& factors, UnitDigit unit);

// Terms 0..lastIndex: numerator C[i] (signed), denominator D[i] (1 for a
// decimal value), product text F[i], absolute numerator A[i].  A term with
// C[i] = 0 is absent; an empty text when all are absent.
std::string Mnogochlen(const DoubleArray& C, const DoubleArray& D, const TextArray& F, int lastIndex,
                       const DoubleArray& A);

// Text of a coefficient number: the general number text in the coefficient
// exponent form ("·(10^e)", "·(10^(-e))").
std::string coefficientText(double value);

// Text of an abscissa inside a factor: |x| in the node exponent form.
std::string nodeFactorText(double x);
// The same from the general number text of x, made already.
std::string nodeFactorText(std::string_view generalTextOfX);

// "(x-a)" for x > 0, "(x+a)" for x < 0, "x" for x = 0.
std::string factorText(double x);
// The same from the node text nodeFactorText(x) made already.
std::string factorText(double x, const std::string& nodeText);

}  // namespace tabulon
