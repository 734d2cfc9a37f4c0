// The numbers behind Tabulon's plot: the polynomial, the test function and
// their difference sampled densely over the nodes' interval, the largest
// error on that interval, and the comparison interpolant on Chebyshev
// nodes.  No drawing here; the window, the command line and the tests all
// use these routines.
#pragma once

#include "core/plot/plot_function.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tabulon::plot {

// Values at many points at once: values[i] belongs to points[i].
using Evaluator = std::function<void(std::span<const double> points, std::span<double> values)>;

// The barycentric weights of the nodes x_k (finite, pairwise different),
// w_k = 1 / prod_{j != k} (shrink * (x_k - x_j)), with every difference
// multiplied by shrink (4 over the nodes' span) and every weight divided by
// the same power of two 2^scale so that the largest is about 1: kept as a
// mantissa and a power of two while the products grow, no node set
// overflows them.  `valid` is false when a weight or the scale is not finite.
struct BarycentricWeights {
    double shrink = 1;
    int scale = 0;
    std::vector<long double> w;
    bool valid = false;
};
BarycentricWeights barycentricWeights(const std::vector<double>& x);

// The polynomial through the points (x_k, y_k), evaluated with the first
// form of the barycentric formula, p(x) = l(x) * sum w_k y_k / (x - x_k) with
// l(x) = prod (x - x_k): O(N) a point after O(N^2) for the weights, and
// backward stable for any nodes, also in the margins beyond them.
class Interpolant {
public:
    // The abscissas must be finite and pairwise different (see valid()).
    Interpolant(std::vector<double> x, std::vector<double> y);

    // The weights and their scale are finite: the formula can be used.
    bool valid() const { return m_valid; }
    double operator()(double x) const;
    void evaluate(std::span<const double> points, std::span<double> values) const;
    const std::vector<double>& nodes() const { return m_x; }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    // Every difference x - x_k is multiplied by m_shrink (4 over the nodes'
    // span), which keeps l(x) and the weights inside the doubles; the terms
    // are m_c[k] = w_k y_k with the weights divided by m_scale.
    double m_shrink = 1;
    double m_scale = 1;
    std::vector<double> m_c;
    bool m_valid = false;
};

// The N Chebyshev nodes of the first kind on [a; b],
// x_k = (a+b)/2 + (b-a)/2 * cos((2k-1)pi/(2N)), k = 1..N, in increasing order.
std::vector<double> chebyshevNodes(int n, double a, double b);

// The interpolant through values at the Chebyshev nodes of [a; b], evaluated
// with the barycentric formula (second kind, weights (-1)^k sin((2k-1)pi/(2N))),
// which stays accurate for every N, unlike the expanded forms.
class ChebyshevInterpolant {
public:
    ChebyshevInterpolant(int n, double a, double b, std::vector<double> values);
    double operator()(double x) const;
    void evaluate(std::span<const double> points, std::span<double> values) const;
    const std::vector<double>& nodes() const { return m_x; }
    const std::vector<double>& values() const { return m_y; }

private:
    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_w;
};

// Test function k (1..5) at x, or NaN where it is undefined (outside the
// domain Compute accepts, or not finite).
double functionOrNan(int k, double x);

struct SamplingInput {
    std::vector<double> nodeX;  // the nodes' abscissas, in any order (at least two)
    std::vector<double> nodeY;  // their values as the form used them
    // P as the value window computes it, from the form's coefficients: every
    // number the user reads comes from here.  The curve is drawn from the
    // interpolant through the nodes, which is the same polynomial up to
    // rounding and costs O(N) a point for every form.
    Evaluator polynomial;
    PlotFunction function;  // none for a typed table
    std::shared_ptr<const ChebyshevInterpolant> comparison;  // none: no comparison
    // The interval the plot is about; by default the nodes' span.  A grid
    // generated on [a; b] keeps its own interval (Chebyshev nodes lie
    // inside theirs).  It must hold every node.
    std::optional<std::pair<double, double>> interval;
};

// The most samples a plot takes, whatever the nodes: ten times the base grid.
inline constexpr std::size_t kMaxSamples = 20000;

struct Curves {
    double from = 0;  // the interval [a; b] (the nodes' span unless given)
    double to = 0;
    double viewFrom = 0;  // widened by 5 % on each side
    double viewTo = 0;
    PlotFunction function;  // f; a formula with the poles found among its samples
    std::vector<double> x;  // increasing; 2001 points and more where a curve bends; empty: not drawable
    std::vector<double> p;  // P(x) as drawn (the interpolant through the nodes)
    std::vector<double> f;  // f(x), NaN where undefined; empty for a table
    std::vector<double> c;  // the comparison interpolant; empty without one
    // joined[i]: f may be drawn joined from x[i-1] to x[i]: no pole lies
    // between them, nor two poles close by; joined[0] is false.
    std::vector<unsigned char> joined;
    // The poles the sampling tells apart: each with no other pole within
    // four steps of the base grid.
    std::vector<double> poles;
    // Somewhere in the view poles lie closer together than that: f changes
    // faster than the samples can show and is not drawn there.
    bool polesUnresolved = false;
    // The drawn P; null when the nodes do not give one (then P is drawn
    // from the form's own evaluation).
    std::shared_ptr<const Interpolant> interpolant;

    bool drawable() const { return !x.empty(); }
    bool anyPole() const { return !poles.empty() || polesUnresolved; }
};

// Samples P, f and the comparison on the widened interval: a uniform grid
// of 2000 steps with the nodes (and Chebyshev nodes) added, the ends of f's
// domain found by bisection, then midpoints added where a curve bends
// visibly, up to 32 times denser and at most kMaxSamples in all.  An
// interval whose widened ends are not finite or cannot be told apart gives
// empty curves (nothing is sampled).
Curves sampleCurves(const SamplingInput& input);

struct Maximum {
    double value = 0;  // max |f - P| on [a; b]; infinite when f has a pole there
    double at = 0;     // where it is reached
    bool unbounded = false;
};

// The largest |f - P| (or, with `comparison`, |f - comparison|) on the
// interval: the largest samples, each refined by golden-section search
// between its neighbours, first on the drawn curve and at the end on P as
// the value window computes it, so that the value given is
// |f(at) - P(at)| with that P.  Needs a function task.
Maximum maxError(const Curves& curves, const SamplingInput& input, bool comparison);

// Whether x lies within 2 % of the view's width of a pole inside the view.
bool nearPole(const Curves& curves, double x);

// The values a default view fits: the nodes' values and f away from its
// poles, or, for a table, the nodes' values and P on the nodes' interval.
// No margin added.  Near a pole f would fill the frame and flatten the
// nodes, so when f has a pole in the view, f is left out within 2 % of the
// view's width of the pole and wherever it lies more than the nodes' spread
// of values beyond their range (outside [bandLow; bandHigh]).
struct ValueRange {
    double low = 0;
    double high = 0;
    double bandLow = -std::numeric_limits<double>::infinity();
    double bandHigh = std::numeric_limits<double>::infinity();
};
ValueRange lessonRange(const Curves& curves, const SamplingInput& input);

}  // namespace tabulon::plot
