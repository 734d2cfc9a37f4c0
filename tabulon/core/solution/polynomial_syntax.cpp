#include "core/solution/polynomial_syntax.h"

#include "core/solution/exact_text.h"
#include "core/solution/latex_text.h"

namespace tabulon::solution {

namespace {

// Longest finite decimal written as such in Python and ASCII; a longer or
// endless one is written as a quotient of integers.
constexpr std::size_t kMaxDecimalDigits = 40;

std::string pythonMagnitude(const mpq_class& magnitude)
{
    if (magnitude.get_den() == 1)
        return magnitude.get_num().get_str();
    const std::string fraction = "Fraction(" + magnitude.get_num().get_str() + ", " + magnitude.get_den().get_str() + ")";
    if (isShortFraction(magnitude))
        return fraction;
    if (const auto decimal = finiteDecimal(magnitude, '.', kMaxDecimalDigits))
        return "Fraction('" + *decimal + "')";
    return fraction;
}

std::string asciiMagnitude(const mpq_class& magnitude)
{
    if (magnitude.get_den() == 1)
        return magnitude.get_num().get_str();
    if (const auto decimal = finiteDecimal(magnitude, '.', kMaxDecimalDigits))
        return *decimal;
    return "(" + magnitude.get_num().get_str() + "/" + magnitude.get_den().get_str() + ")";
}

// One term |a| x^k in the syntax, the sign left to the caller.  A unit
// coefficient before a power of x is left out, except where a leading
// minus would bind to x itself.
std::string magnitudeTerm(const mpq_class& magnitude, std::size_t k, PolynomialSyntax syntax, bool leadingMinus)
{
    const std::string power = std::to_string(k);
    const bool unit = magnitude == 1 && k > 0;
    switch (syntax) {
    case PolynomialSyntax::Latex: {
        const std::string x = k == 0 ? "" : k == 1 ? "x" : "x^{" + power + "}";
        return unit ? x : texNumber(magnitude, NumberStyle::Fraction, Breaks::None) + x;
    }
    case PolynomialSyntax::Python: {
        const std::string x = k == 0 ? "" : k == 1 ? "x" : "x**" + power;
        return unit ? x : pythonMagnitude(magnitude) + (k > 0 ? "*" : "") + x;
    }
    case PolynomialSyntax::Ascii: {
        // In a spreadsheet "-x^2" is (-x)^2: a leading minus keeps its 1.
        const std::string x = k == 0 ? "" : k == 1 ? "x" : "x^" + power;
        return unit && !leadingMinus ? x : asciiMagnitude(magnitude) + (k > 0 ? "*" : "") + x;
    }
    }
    return {};
}

}  // namespace

std::optional<PolynomialSyntax> polynomialSyntaxNamed(std::string_view name)
{
    if (name == "latex")
        return PolynomialSyntax::Latex;
    if (name == "python")
        return PolynomialSyntax::Python;
    if (name == "ascii")
        return PolynomialSyntax::Ascii;
    return std::nullopt;
}

std::string polynomialInSyntax(const Rationals& a, PolynomialSyntax syntax)
{
    const bool spaced = syntax == PolynomialSyntax::Python;
    std::string terms;
    for (std::size_t k = a.size(); k-- > 0;) {
        if (a[k] == 0)
            continue;
        const bool negative = a[k] < 0;
        if (terms.empty())
            terms += negative ? "-" : "";
        else
            terms += spaced ? (negative ? " - " : " + ") : (negative ? "-" : "+");
        terms += magnitudeTerm(abs(a[k]), k, syntax, negative && terms.size() == 1);
    }
    if (terms.empty())
        terms = "0";
    if (syntax == PolynomialSyntax::Python)
        return "from fractions import Fraction; P = lambda x: " + terms;
    return terms;
}

}  // namespace tabulon::solution
