/*
 * Evaluates the shown polynomial at a typed point. pointValue checks the text and whether a
 * polynomial is shown, and valueLine picks an evaluator by the form flags; each evaluator reads
 * the coefficients that the form's build left in WorkbenchState.
 */
#include "value_at_point.h"

#include "messages.h"
#include "poly_text.h"

#include <errors/errors.h>
#include <numtext/numtext.h>

#include <algorithm>

namespace tabulon {

namespace {

// Every operation rounds to double; an absent term (denominator 0) is skipped.

double powersValue(const WorkbenchState& s, int n, double a)
{
    // t runs through a^1, a^2, …. For coefficients 1, 3, 5 at a = 2 with n = 3, v goes 1, then 7,
    // then 27.
    double v = s.PowDen[0] != 0 ? s.PowNum[0] / s.PowDen[0] : 0;
    double t = 1;
    for (int k = 1; k < n; ++k) {
        t = t * a;
        if (s.PowDen[k] != 0)
            v = t * s.PowNum[k] / s.PowDen[k] + v;
    }
    return v;
}

double lagrangeValue(const WorkbenchState& s, int n, double a)
{
    // Each term is coefficient i times the product of (a - x_j) over every other node j.
    double v = 0;
    for (int i = 0; i < n; ++i) {
        double t = 1;
        for (int j = 0; j < n; ++j)
            if (j != i)
                t = (a - s.LagrangeX[j]) * t;
        if (s.CoefDen[i] != 0)
            v = s.CoefNum[i] * t / s.CoefDen[i] + v;
    }
    return v;
}

double newtonValue(const WorkbenchState& s, int n, double a)
{
    // The sum starts from the first value, and t gathers (a - x_0)…(a - x_{k-1}) from column 0.
    // Coefficient k-1 goes with term k.
    double v = s.DiffTable[0][1];
    double t = 1;
    for (int k = 1; k < n; ++k) {
        t = (a - s.DiffTable[k - 1][0]) * t;
        if (s.CoefDen[k - 1] != 0)
            v = s.CoefNum[k - 1] * t / s.CoefDen[k - 1] + v;
    }
    return v;
}

}  // namespace

std::string valueHeading(int pointCount, const std::string& point)
{
    // For 5 nodes the heading is "L4(<point>) = ".
    return "L" + std::to_string(pointCount - 1) + "(" + point + ") = ";
}

std::optional<std::string> valueLine(const WorkbenchState& state, const std::string& point)
{
    const double a = static_cast<double>(numtext::readExtended(point));
    // A count left outside 2..50 by the count window never reaches past the arrays.
    const int n = std::min(state.PointCount, kMaxPoints);
    // The flags are tested in turn, so the last one set decides; with none set, v stays empty.
    std::optional<double> v;
    if (state.PowersMode)
        v = powersValue(state, n, a);
    if (state.LagrangeMode)
        v = lagrangeValue(state, n, a);
    if (state.NewtonMode)
        v = newtonValue(state, n, a);
    if (!v)
        return std::nullopt;
    return valueHeading(state.PointCount, numtext::generalText(a)) + coefficientText(*v);
}

PointValue pointValue(const WorkbenchState& state, const std::string& typed)
{
    PointValue result;
    result.entry = typed;
    if (typed.empty()) {
        result.message = messages::kNoPoint;
        return result;
    }
    // From here on, the entry carries the comma even if a later check fails.
    result.entry = numtext::firstDotToComma(typed);
    try {
        numtext::readExtended(result.entry);
    } catch (const numtext::ConversionError& error) {
        result.message = error.what();
        return result;
    }
    if (!state.PolynomialShown) {
        result.message = messages::kNoPolynomial;
        result.resultWithdrawn = true;
        return result;
    }
    platform::invariant(state.selectedForms() == 1 && state.PointCount >= kMinPoints && state.PointCount <= kMaxPoints,
                        "a polynomial on the screen has its form and its node count");
    result.line = valueLine(state, result.entry);
    return result;
}

}  // namespace tabulon
