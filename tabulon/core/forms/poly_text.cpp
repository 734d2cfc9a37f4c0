/*
 * Builds polynomial texts term by term: coefficientText and nodeFactorText turn numbers into their
 * general text in an exponent form, factorText wraps a node as "(x-a)", "(x+a)" or "x", and
 * appendTerm writes a sign, a decimal or "(n/d)" coefficient and the factor text. Mnogochlen runs
 * appendTerm over terms 0..lastIndex.
 */
#include "core/forms/poly_text.h"

#include <numtext/numtext.h>

namespace tabulon {

std::string coefficientText(double value)
{
    return numtext::coefficientExponentForm(numtext::generalText(value));
}

std::string nodeFactorText(double x) { return nodeFactorText(numtext::generalText(x)); }

std::string nodeFactorText(std::string_view generalTextOfX)
{
    // The sign is dropped here because factorText writes it as the "-" or "+" inside the factor.
    if (!generalTextOfX.empty() && generalTextOfX.front() == '-')
        generalTextOfX.remove_prefix(1);
    return numtext::nodeExponentForm(generalTextOfX);
}

std::string factorText(double x)
{
    // For x = 0 no node text is made.
    return x == 0 ? "x" : factorText(x, nodeFactorText(x));
}

std::string factorText(double x, const std::string& nodeText)
{
    if (x > 0)
        return "(x-" + nodeText + ")";
    if (x < 0)
        return "(x+" + nodeText + ")";
    return "x";
}

namespace {

// "(numerator/denominator)"; the denominator is an integer and its text is
// never rewritten.
std::string fractionText(double numerator, double denominator)
{
    return "(" + coefficientText(numerator) + "/" + numtext::generalText(denominator) + ")";
}

}  // namespace

void appendTerm(std::string& text, double c, double d, double abs, const std::string& factors, UnitDigit unit)
{
    const bool positive = c > 0;
    // NaN fails both comparisons, so it is left out like zero.
    if (!positive && !(c < 0))  // zero: absent (as is a quotient that is not a number)
        return;
    const double shown = positive ? c : abs;  // the number after the sign
    if (positive) {
        if (!text.empty())
            text += '+';
    } else {
        text += '-';
    }
    // Example: c = -1, d = 1, factors "(x-2)" gives "-(x-2)"; with LeftOutBeforeFactors and no
    // factors it gives "-1".
    const bool unitCoefficient = d == 1 && c == (positive ? 1 : -1);
    if (d != 1)
        text += fractionText(shown, d);
    else if (!unitCoefficient || (unit == UnitDigit::LeftOutBeforeFactors && factors.empty()))
        text += coefficientText(shown);
    text += factors;
}

std::string Mnogochlen(const DoubleArray& C, const DoubleArray& D, const TextArray& F, int lastIndex,
                       const DoubleArray& A)
{
    std::string result;
    std::size_t factorBytes = 0;
    for (int i = 0; i <= lastIndex; ++i)
        factorBytes += F[i].size();
    // An estimate only; the string still grows past it when a term is longer.
    result.reserve(factorBytes + 48 * static_cast<std::size_t>(lastIndex + 1));  // and a fraction per term
    for (int i = 0; i <= lastIndex; ++i)
        appendTerm(result, C[i], D[i], A[i], F[i], UnitDigit::AlwaysLeftOut);
    return result;
}

}  // namespace tabulon
