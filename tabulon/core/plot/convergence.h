// The error against the number of nodes: max |f - P_N| on [a; b] for
// N = 2 ... 50 equally spaced nodes and N Chebyshev nodes of the same
// interval, each P_N evaluated with a barycentric formula, so that what is
// shown is the interpolant's own error and not the rounding of an expanded
// form.
#pragma once

#include "core/plot/plot_function.h"

#include <vector>

namespace tabulon::plot {

inline constexpr int kConvergenceFrom = 2;
inline constexpr int kConvergenceTo = 50;

struct Convergence {
    double from = 0;
    double to = 0;
    // The largest error for N = kConvergenceFrom + i; infinite when f has a
    // pole on [a; b], NaN when f has no value at one of the N nodes.
    std::vector<double> uniform;
    std::vector<double> chebyshev;
    bool unbounded = false;
};

// f (a test function or a formula) on [a; b] (a < b, both finite).  f is sampled once
// on a fixed grid (uniform and cosine-spaced steps merged: dense where the
// errors of both node sets peak, near the ends), then for every N the
// error's largest samples are refined by golden-section search.
Convergence errorAgainstN(const PlotFunction& function, double a, double b);

}  // namespace tabulon::plot
