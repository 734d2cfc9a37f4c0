// The f a plot draws beside P: one of the five test functions, a formula
// the user typed, or none (a table typed cell by cell).
#pragma once

#include "core/functions/test_functions.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tabulon {
class Formula;
}

namespace tabulon::plot {

class PlotFunction {
public:
    PlotFunction() = default;
    // Test function k (1..5); 0 is none.
    PlotFunction(int testFunction);  // NOLINT(google-explicit-constructor): a test function is named by its number
    explicit PlotFunction(std::shared_ptr<const Formula> formula);

    bool present() const { return m_test != 0 || m_formula != nullptr; }
    int testFunction() const { return m_test; }
    const Formula* formula() const { return m_formula.get(); }

    // f(x), NaN where f has no finite value (outside the domain Compute
    // accepts for a test function; where a formula divides by zero, leaves
    // a function's domain or overflows).
    double operator()(double x) const;

    // The poles in [from; to] as polesIn counts them.  A formula's poles are
    // not known in closed form: it answers from the poles found among its
    // samples (withPolesAmong), none before.
    PolesInInterval poles(double from, double to, IntervalEnds ends = IntervalEnds::Included) const;

    // A formula with the poles found among its samples (x[i], fx[i] =
    // f(x[i]), x increasing) by polesAmongSamples; a test function is
    // returned as it is: its poles are known.
    PlotFunction withPolesAmong(std::span<const double> x, std::span<const double> fx) const;

    // The legend's name of f.
    std::string name() const;

private:
    int m_test = 0;
    std::shared_ptr<const Formula> m_formula;
    std::shared_ptr<const std::vector<double>> m_foundPoles;  // increasing
};

}  // namespace tabulon::plot
