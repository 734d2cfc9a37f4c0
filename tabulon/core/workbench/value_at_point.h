// The value of the last computed polynomial of the selected form at a point.
#pragma once

#include "core/workbench/workbench_state.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace tabulon {

// The start of the result line, "L<N-1>(<point>) = ", with the point as given.
std::string valueHeading(int pointCount, const std::string& point);

// The value of the polynomial of the selected form at `a`, every operation
// rounded to double, from the coefficient arrays the last Compute of that
// form left; nothing when no form is selected.  The value window's line and
// the plot both come from here, so they cannot disagree at a point.
std::optional<double> polynomialValue(const WorkbenchState& state, double a);

// The same at many points: values[i] is the value at points[i], computed
// with exactly the operations of polynomialValue (the points are only
// interleaved, so that a long run of points is fast).  Returns false and
// leaves `values` alone when no form is selected.  Both spans have one size.
bool polynomialValues(const WorkbenchState& state, std::span<const double> points, std::span<double> values);

// The numbers the value of the selected form is computed from, copied out
// of the state: the form, the node count and that form's coefficients
// (about 1,2 KB).  Whoever keeps a polynomial past the next change of the
// state (the plot) keeps one of these.
struct FormPolynomial {
    enum class Form { Powers, Lagrange, Newton };
    Form form = Form::Lagrange;
    int count = 0;                                 // N
    std::array<double, kMaxPoints> nodes{};         // Lagrange: x_0..x_{N-1}; Newton: x_0..x_{N-2}
    std::array<double, kMaxPoints> numerators{};    // Lagrange, Newton: by term; powers: by power of x
    std::array<double, kMaxPoints> denominators{};  // 0: the term is absent
    double first = 0;                              // Newton: y_0
};

// The selected form's polynomial, or nothing when no form is selected.
std::optional<FormPolynomial> formPolynomial(const WorkbenchState& state);

// polynomialValues on the copy: the same operations in the same order.
void polynomialValues(const FormPolynomial& polynomial, std::span<const double> points, std::span<double> values);

// `point` is the typed text with its first "." already replaced by ",".
// Returns the result line "L<N-1>(<point>) = <value>", or nothing when no
// form is selected.  A text that is not a number throws ConversionError.
std::optional<std::string> valueLine(const WorkbenchState& state, const std::string& point);

// What the value window's "Вычислить" shows for the typed point.
struct PointValue {
    std::string entry;                // the point as the entry shows it afterwards (first "." made ",")
    std::optional<std::string> line;  // the result line, or else
    std::string message;              // the message shown in its place
    bool resultWithdrawn = false;     // no polynomial of the current data is shown: a result line
                                      // shown before belongs to none and goes
};

// The value window's "Вычислить": an empty point asks for one; a point that
// is not a number gives its conversion error; while no polynomial of the
// current data is shown (PolynomialShown) there is no value to give;
// otherwise the result line of valueLine.
PointValue pointValue(const WorkbenchState& state, const std::string& typed);

}  // namespace tabulon
