// Assembly of a polynomial text from coefficient pairs and product texts.
#pragma once

#include "workbench_state.h"

#include <array>
#include <string>

namespace tabulon {

using TextArray = std::array<std::string, kArraySize>;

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

// "(x-a)" for x > 0, "(x+a)" for x < 0, "x" for x = 0.
std::string factorText(double x);

}  // namespace tabulon
