#include "core/plot/convergence.h"

#include "core/functions/test_functions.h"
#include "core/plot/maximum_search.h"
#include "core/plot/plot_sampling.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tabulon::plot {

namespace {

constexpr int kGridSteps = 1000;       // each of the two grids
constexpr std::size_t kPeaks = 3;      // the largest sampled maxima refined
constexpr double kSearchShare = 1e-10;  // to this share of the interval
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<double> grid(double a, double b)
{
    std::vector<double> x;
    x.reserve(2 * kGridSteps + 2);
    const double middle = (a + b) / 2;
    const double half = (b - a) / 2;
    for (int i = 0; i <= kGridSteps; ++i) {
        x.push_back(i == kGridSteps ? b : a + (b - a) * i / kGridSteps);
        x.push_back(std::clamp(middle - half * std::cos(std::numbers::pi * i / kGridSteps), a, b));
    }
    x.front() = a;
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// The largest |f - P| over the grid, refined; NaN when f has no value at a
// node.  `curve` evaluates P at many points, `at` at one.
template <class Curve>
double largestError(const PlotFunction& function, const std::vector<double>& x, const std::vector<double>& f, const Curve& curve,
                    double tolerance)
{
    std::vector<double> p(x.size());
    curve.evaluate(x, p);
    std::vector<double> e(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        e[i] = std::fabs(f[i] - p[i]);  // NaN where f has no value
    const auto g = [&](double t) { return std::fabs(function(t) - curve(t)); };
    return searchMaximum(g, x, e, kPeaks, tolerance).value;
}

// f at the nodes, or nothing when it has no value at one of them.
bool valuesAt(const PlotFunction& function, const std::vector<double>& nodes, std::vector<double>& values)
{
    values.clear();
    for (double x : nodes) {
        values.push_back(function(x));
        if (std::isnan(values.back()))
            return false;
    }
    return true;
}

}  // namespace

Convergence errorAgainstN(const PlotFunction& function, double a, double b)
{
    Convergence out;
    out.from = a;
    out.to = b;
    const std::size_t count = kConvergenceTo - kConvergenceFrom + 1;
    if (function.poles(a, b).count > 0) {
        out.unbounded = true;
        out.uniform.assign(count, std::numeric_limits<double>::infinity());
        out.chebyshev = out.uniform;
        return out;
    }
    const std::vector<double> x = grid(a, b);
    std::vector<double> f;
    f.reserve(x.size());
    for (double t : x)
        f.push_back(function(t));
    const double tolerance = (b - a) * kSearchShare;
    std::vector<double> nodes;
    std::vector<double> values;
    for (int n = kConvergenceFrom; n <= kConvergenceTo; ++n) {
        nodes.clear();
        for (int i = 0; i < n; ++i)
            nodes.push_back(i == n - 1 ? b : a + (b - a) * i / (n - 1));
        double uniform = kNaN;
        if (valuesAt(function, nodes, values)) {
            const Interpolant p(nodes, values);
            if (p.valid())
                uniform = largestError(function, x, f, p, tolerance);
        }
        out.uniform.push_back(uniform);

        nodes = chebyshevNodes(n, a, b);
        double chebyshev = kNaN;
        if (valuesAt(function, nodes, values))
            chebyshev = largestError(function, x, f, ChebyshevInterpolant(n, a, b, values), tolerance);
        out.chebyshev.push_back(chebyshev);
    }
    return out;
}

}  // namespace tabulon::plot
