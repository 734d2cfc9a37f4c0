/*
 * Builds polynomial text from numbers, with numtext doing the number-to-text conversion and the
 * exponent rewriting. Mnogochlen walks the terms in index order: a positive term gets a "+" unless
 * it comes first, and a negative term writes "-" followed by its absolute numerator.
 */
#include "poly_text.h"

#include <numtext/numtext.h>

namespace tabulon {

std::string coefficientText(double value)
{
    return numtext::coefficientExponentForm(numtext::generalText(value));
}

std::string nodeFactorText(double x)
{
    std::string text = numtext::generalText(x);
    // Drops the leading minus, so the factor carries the sign through its "+" instead.
    if (x < 0)
        text.erase(0, 1);
    return numtext::nodeExponentForm(text);
}

std::string factorText(double x)
{
    if (x > 0)
        return "(x-" + nodeFactorText(x) + ")";
    // For example, x = -2.5 gives "(x+" followed by the text of 2.5 and ")".
    if (x < 0)
        return "(x+" + nodeFactorText(x) + ")";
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

std::string Mnogochlen(const DoubleArray& C, const DoubleArray& D, const TextArray& F, int lastIndex,
                       const DoubleArray& A)
{
    std::string result;
    for (int i = 0; i <= lastIndex; ++i) {
        const double c = C[i];
        const double d = D[i];
        const std::string& factors = F[i];
        // Runs only after a term has been written, so the first positive term falls through to the
        // unsigned block below; a unit coefficient with denominator 1 is left out and only the
        // product text remains.
        if (!result.empty() && c > 0) {
            if (d != 1)
                result += "+" + fractionText(c, d) + factors;
            else if (c != 1)
                result += "+" + coefficientText(c) + factors;
            else
                result += "+" + factors;
        }
        // A negative term writes A[i], the absolute numerator, after its own "-", so a leading
        // negative term starts with "-".
        if (c < 0) {
            if (d != 1)
                result += "-" + fractionText(A[i], d) + factors;
            else if (c != -1)
                result += "-" + coefficientText(A[i]) + factors;
            else
                result += "-" + factors;
        }
        // Reached for a positive term only while the text is still empty; terms with c = 0 match
        // none of the three blocks.
        if (result.empty() && c > 0) {
            if (d != 1)
                result = fractionText(c, d) + factors;
            else if (c != 1)
                result = coefficientText(c) + factors;
            else
                result = factors;
        }
    }
    return result;
}

}  // namespace tabulon
