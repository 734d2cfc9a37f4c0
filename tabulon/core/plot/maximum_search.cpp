/*
 * Finds the largest value of a function of one variable. searchMaximum picks the largest local
 * maxima among the given samples and refines each with goldenMaximum between its neighbouring
 * samples. In both, a NaN sample or a NaN function value ranks below every number.
 */
#include "core/plot/maximum_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabulon::plot {

namespace {

// Each step shrinks the bracket by this factor and reuses one interior point, so a step costs one
// evaluation of g.
constexpr double kGolden = 0.6180339887498949;

// NaN counts as below every value.
double orLowest(double v) { return std::isnan(v) ? -std::numeric_limits<double>::infinity() : v; }

}  // namespace

Maximum goldenMaximum(const std::function<double(double)>& g, double a, double b, double tolerance)
{
    double c = b - kGolden * (b - a);
    double d = a + kGolden * (b - a);
    double fc = orLowest(g(c));
    double fd = orLowest(g(d));
    // The cap of 200 steps ends the loop even when the tolerance is 0 or the bracket stops
    // shrinking through rounding.
    for (int i = 0; i < 200 && b - a > tolerance; ++i) {
        // On a tie the left part is kept.
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - kGolden * (b - a);
            fc = orLowest(g(c));
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + kGolden * (b - a);
            fd = orLowest(g(d));
        }
    }
    // The result is the better of the two interior points, not a point of the final bracket's
    // ends.
    return fc >= fd ? Maximum{fc, c} : Maximum{fd, d};
}

Maximum searchMaximum(const std::function<double(double)>& g, std::span<const double> x,
                      std::span<const double> values, std::size_t peaks, double tolerance)
{
    Maximum best;
    if (x.empty())
        return best;
    best.at = x[0];
    const std::size_t n = x.size();
    const auto v = [&](std::size_t i) { return orLowest(values[i]); };
    std::vector<std::size_t> local;
    // A plateau makes every equal sample a local maximum; an end sample counts when it is not
    // below its one neighbour.
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isnan(values[i]) && (i == 0 || v(i) >= v(i - 1)) && (i + 1 == n || v(i) >= v(i + 1)))
            local.push_back(i);
    const std::size_t kept = std::min(local.size(), peaks);
    std::partial_sort(local.begin(), local.begin() + static_cast<std::ptrdiff_t>(kept), local.end(),
                      [&](std::size_t a, std::size_t b) { return v(a) > v(b); });
    local.resize(kept);
    bool found = false;
    const auto offer = [&](const Maximum& m) {
        if (!found || m.value > best.value) {
            best = m;
            found = true;
        }
    };
    for (std::size_t i : local) {
        offer({values[i], x[i]});
        // A NaN neighbour narrows the bracket to the sample itself, and then b > a fails and the
        // sampled value stands.
        const double a = i > 0 && !std::isnan(values[i - 1]) ? x[i - 1] : x[i];
        const double b = i + 1 < n && !std::isnan(values[i + 1]) ? x[i + 1] : x[i];
        if (b > a)
            offer(goldenMaximum(g, a, b, tolerance));
    }
    return best;
}

}  // namespace tabulon::plot
