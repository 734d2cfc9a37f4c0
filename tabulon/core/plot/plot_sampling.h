// The numbers behind Tabulon's plot: the polynomial, the test function and
// their difference sampled densely over the nodes' interval, the largest
// error on that interval, and the comparison interpolant on Chebyshev
// nodes.  No drawing here; the window, the command line and the tests all
// use these routines.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace tabulon::plot {

// Values at many points at once: values[i] belongs to points[i].
using Evaluator = std::function<void(std::span<const double> points, std::span<double> values)>;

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
    Evaluator polynomial;       // P
    int function = 0;           // the test function 1..5; 0 for a typed table
    std::shared_ptr<const ChebyshevInterpolant> comparison;  // none: no comparison
};

struct Curves {
    double from = 0;  // the nodes' interval [a; b]
    double to = 0;
    double viewFrom = 0;  // widened by 5 % on each side
    double viewTo = 0;
    std::vector<double> x;  // increasing; at least 2001 points, more where a curve bends
    std::vector<double> p;  // P(x)
    std::vector<double> f;  // f(x), NaN where undefined; empty for a table
    std::vector<double> c;  // the comparison interpolant; empty without one
    // joined[i]: nothing separates x[i-1] from x[i], so f may be drawn
    // joined between them (false across a pole); joined[0] is false.
    std::vector<unsigned char> joined;
    std::vector<double> poles;  // the function's poles on [viewFrom; viewTo]
};

// Samples P, f and the comparison on the widened interval: a uniform grid
// of 2000 steps with the nodes (and Chebyshev nodes) added, the ends of f's
// domain found by bisection, then midpoints added where a curve bends
// visibly, up to 32 times denser.
Curves sampleCurves(const SamplingInput& input);

struct Maximum {
    double value = 0;  // max |f - P| on [a; b]; infinite when f has a pole there
    double at = 0;     // where it is reached
    bool unbounded = false;
};

// The largest |f - P| (or, with `comparison`, |f - comparison|) on the
// nodes' interval: the largest samples, each refined by golden-section
// search between its neighbours.  Needs a function task.
Maximum maxError(const Curves& curves, const SamplingInput& input, bool comparison);

}  // namespace tabulon::plot

namespace tabulon::plot {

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

// Whether x lies within 2 % of the view's width of one of the poles.
bool nearPole(const Curves& curves, double x);

}  // namespace tabulon::plot
