/*
 * Evaluates the interpolation polynomial of the selected form at one point or many. formPolynomial
 * copies the form, the node count, the nodes and the coefficients out of the state.
 * polynomialValues hands that copy to one kernel per form, and inBlocks runs each kernel over
 * fixed-width groups of points. polynomialValue and valueLine are the single-point uses.
 * pointValue checks the typed text and PolynomialShown before it asks valueLine for the result
 * line.
 */
#include "core/workbench/value_at_point.h"

#include "core/workbench/messages.h"
#include "core/forms/poly_text.h"

#include <errors/errors.h>
#include <numtext/numtext.h>

#include <algorithm>

namespace tabulon {

namespace {

// Every operation rounds to double; an absent term (denominator 0) is
// skipped.  The points are taken in blocks held in local arrays, with the
// loop over a block's points innermost: the operations on one point and
// their order are exactly those of the one-point formula, while the points
// of a block are independent and the compiler computes several at once.

constexpr std::size_t kBlock = 32;

// Runs `kernel.template operator()<W>(a, v)` on W points at a time: blocks
// of kBlock points, then of 8 and of 4, the rest one by one.
template <typename Kernel>
void inBlocks(std::span<const double> points, std::span<double> values, Kernel kernel)
{
    // from carries over between the loops: 45 points give one block of 32, then one of 8, one of
    // 4, and a single point.
    std::size_t from = 0;
    for (; from + kBlock <= points.size(); from += kBlock)
        kernel.template operator()<kBlock>(points.data() + from, values.data() + from);
    for (; from + 8 <= points.size(); from += 8)
        kernel.template operator()<8>(points.data() + from, values.data() + from);
    for (; from + 4 <= points.size(); from += 4)
        kernel.template operator()<4>(points.data() + from, values.data() + from);
    for (; from < points.size(); ++from)
        kernel.template operator()<1>(points.data() + from, values.data() + from);
}

void powersValues(const FormPolynomial& s, std::span<const double> points, std::span<double> values)
{
    const int n = s.count;
    inBlocks(points, values, [&]<std::size_t W>(const double* in, double* out) {
        double a[W];
        double v[W];
        double t[W];
        // The constant term counts as 0 when its denominator is 0.
        const double v0 = s.denominators[0] != 0 ? s.numerators[0] / s.denominators[0] : 0;
        for (std::size_t p = 0; p < W; ++p) {
            a[p] = in[p];
            v[p] = v0;
            t[p] = 1;
        }
        // t builds a^k by repeated multiplication, and each present term is added as t*num/den +
        // v. With numerators {1,2}, denominators {1,1} and a=3, v0 is 1, then t=3 and v=3*2/1+1=7.
        for (int k = 1; k < n; ++k) {
            for (std::size_t p = 0; p < W; ++p)
                t[p] = t[p] * a[p];
            if (s.denominators[k] != 0) {
                const double num = s.numerators[k];
                const double den = s.denominators[k];
                for (std::size_t p = 0; p < W; ++p)
                    v[p] = t[p] * num / den + v[p];
            }
        }
        std::copy_n(v, W, out);
    });
}

void lagrangeValues(const FormPolynomial& s, std::span<const double> points, std::span<double> values)
{
    const int n = s.count;
    inBlocks(points, values, [&]<std::size_t W>(const double* in, double* out) {
        double a[W];
        double v[W];
        double t[W];
        for (std::size_t p = 0; p < W; ++p) {
            a[p] = in[p];
            v[p] = 0;
        }
        // Term i takes t as the product of (a - x_j) over every j except i, then adds num*t/den.
        // That costs n² multiplications per point. With nodes {0,1} and a=3, term 0 gets t=2 and
        // term 1 gets t=3.
        for (int i = 0; i < n; ++i) {
            for (std::size_t p = 0; p < W; ++p)
                t[p] = 1;
            for (int j = 0; j < n; ++j) {
                if (j == i)
                    continue;
                const double xj = s.nodes[j];
                for (std::size_t p = 0; p < W; ++p)
                    t[p] = (a[p] - xj) * t[p];
            }
            if (s.denominators[i] != 0) {
                const double num = s.numerators[i];
                const double den = s.denominators[i];
                for (std::size_t p = 0; p < W; ++p)
                    v[p] = num * t[p] / den + v[p];
            }
        }
        std::copy_n(v, W, out);
    });
}

void newtonValues(const FormPolynomial& s, std::span<const double> points, std::span<double> values)
{
    const int n = s.count;
    inBlocks(points, values, [&]<std::size_t W>(const double* in, double* out) {
        double a[W];
        double v[W];
        double t[W];
        for (std::size_t p = 0; p < W; ++p) {
            a[p] = in[p];
            v[p] = s.first;
            t[p] = 1;
        }
        // t accumulates (a-x_0)…(a-x_{k-1}), and term k uses entry k-1 of the arrays, so only
        // nodes x_0..x_{N-2} are read. With nodes {0,1} and a=2, k=1 gives t=2 and k=2 gives
        // t=(2-1)*2=2.
        for (int k = 1; k < n; ++k) {
            const double xk = s.nodes[k - 1];
            for (std::size_t p = 0; p < W; ++p)
                t[p] = (a[p] - xk) * t[p];
            if (s.denominators[k - 1] != 0) {
                const double num = s.numerators[k - 1];
                const double den = s.denominators[k - 1];
                for (std::size_t p = 0; p < W; ++p)
                    v[p] = num * t[p] / den + v[p];
            }
        }
        std::copy_n(v, W, out);
    });
}

}  // namespace

std::string valueHeading(int pointCount, const std::string& point)
{
    // The index is the node count less one: 5 nodes give "L4(".
    return "L" + std::to_string(pointCount - 1) + "(" + point + ") = ";
}

std::optional<FormPolynomial> formPolynomial(const WorkbenchState& state)
{
    // A count left outside 2..50 by the count window never reaches past the arrays.
    const int n = std::clamp(state.PointCount, 0, kMaxPoints);
    FormPolynomial polynomial;
    // count holds the clamped n, so the kernels never read past the arrays.
    polynomial.count = n;
    // The flags are exclusive; were several set, the value window's order
    // (powers, Lagrange, Newton, each overwriting the last) would let the
    // later one decide.
    if (state.NewtonMode) {
        polynomial.form = FormPolynomial::Form::Newton;
        // y_0 comes from column 1 of the difference table's first row, and the nodes come from
        // column 0 of its first n rows.
        polynomial.first = state.DiffTable[0][1];
        for (int k = 0; k < n; ++k)
            polynomial.nodes[k] = state.DiffTable[k][0];
        std::copy_n(state.CoefNum.begin(), n, polynomial.numerators.begin());
        std::copy_n(state.CoefDen.begin(), n, polynomial.denominators.begin());
    } else if (state.LagrangeMode) {
        polynomial.form = FormPolynomial::Form::Lagrange;
        std::copy_n(state.LagrangeX.begin(), n, polynomial.nodes.begin());
        std::copy_n(state.CoefNum.begin(), n, polynomial.numerators.begin());
        std::copy_n(state.CoefDen.begin(), n, polynomial.denominators.begin());
    } else if (state.PowersMode) {
        polynomial.form = FormPolynomial::Form::Powers;
        std::copy_n(state.PowNum.begin(), n, polynomial.numerators.begin());
        std::copy_n(state.PowDen.begin(), n, polynomial.denominators.begin());
    } else {
        // With no mode set there is no polynomial, and the callers below return false or nothing.
        return std::nullopt;
    }
    return polynomial;
}

void polynomialValues(const FormPolynomial& polynomial, std::span<const double> points, std::span<double> values)
{
    // The switch lists all three forms, so every FormPolynomial gets its values.
    switch (polynomial.form) {
    case FormPolynomial::Form::Newton: newtonValues(polynomial, points, values); break;
    case FormPolynomial::Form::Lagrange: lagrangeValues(polynomial, points, values); break;
    case FormPolynomial::Form::Powers: powersValues(polynomial, points, values); break;
    }
}

bool polynomialValues(const WorkbenchState& state, std::span<const double> points, std::span<double> values)
{
    const std::optional<FormPolynomial> polynomial = formPolynomial(state);
    if (!polynomial)
        return false;
    polynomialValues(*polynomial, points, values);
    return true;
}

std::optional<double> polynomialValue(const WorkbenchState& state, double a)
{
    double v = 0;
    // One-element spans make inBlocks run only the width-1 kernel, which performs the same
    // operations as the many-point path.
    if (!polynomialValues(state, {&a, 1}, {&v, 1}))
        return std::nullopt;
    return v;
}

std::optional<std::string> valueLine(const WorkbenchState& state, const std::string& point)
{
    // A text that is not a number throws ConversionError here. pointValue has already parsed it
    // before it gets this far.
    const double a = static_cast<double>(numtext::readExtended(point));
    const std::optional<double> v = polynomialValue(state, a);
    if (!v)
        return std::nullopt;
    // The heading shows a as generalText renders the double, not as the text was typed.
    return valueHeading(state.PointCount, numtext::generalText(a)) + coefficientText(*v);
}

PointValue pointValue(const WorkbenchState& state, const std::string& typed)
{
    PointValue result;
    result.entry = typed;
    // An empty entry is kept as typed, and the message asks for a point.
    if (typed.empty()) {
        result.message = messages::tr(messages::kNoPoint);
        return result;
    }
    // The entry shows the comma form even when the parse below fails.
    result.entry = numtext::firstDotToComma(typed);
    try {
        numtext::readExtended(result.entry);
    } catch (const numtext::ConversionError& error) {
        result.message = error.what();
        return result;
    }
    // Only this case sets resultWithdrawn, because any earlier result line no longer belongs to
    // the current data.
    if (!state.PolynomialShown) {
        result.message = messages::tr(messages::kNoPolynomial);
        result.resultWithdrawn = true;
        return result;
    }
    // A shown polynomial implies exactly one selected form and a node count in range, so valueLine
    // returns a line.
    platform::invariant(state.selectedForms() == 1 && state.PointCount >= kMinPoints && state.PointCount <= kMaxPoints,
                        "a polynomial on the screen has its form and its node count");
    result.line = valueLine(state, result.entry);
    return result;
}

}  // namespace tabulon
