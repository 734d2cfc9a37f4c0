#include "core/functions/pole_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tabulon {

namespace {

constexpr int kPoleHalvings = 64;     // from a step of the samples to the doubles' resolution
constexpr int kPeakPatience = 20;     // a peak that has not doubled after this many halvings is smooth
constexpr double kPeakGrowth = 1000;  // a peak growing this much when climbed is a pole
constexpr double kSharpPeak = 4;      // a peak sample at least this many times a neighbour is climbed

bool negative(double v) { return v < 0; }

// f has opposite signs at a and b.  Halves [a; b] toward the sign change:
// near a pole |f| grows at the end that moves, every time; near a zero (or
// a jump of finite height) it does not, at the latest once the step is
// narrower than the feature.
std::optional<double> poleAcrossSignChange(const ValueAt& f, double a, double fa, double b, double fb)
{
    for (int i = 0; i < kPoleHalvings; ++i) {
        const double m = a + (b - a) / 2;
        if (m <= a || m >= b)
            break;
        const double fm = f(m);
        if (std::isnan(fm))
            return m;
        if (negative(fm) == negative(fa)) {
            if (!(std::fabs(fm) > std::fabs(fa)))
                return std::nullopt;
            a = m;
            fa = fm;
        } else {
            if (!(std::fabs(fm) > std::fabs(fb)))
                return std::nullopt;
            b = m;
            fb = fm;
        }
    }
    return a + (b - a) / 2;
}

// |f| peaks at the sample c between the samples lo and hi.  Climbs it: the
// best of c − w, c, c + w becomes c and w is halved, so c closes in on a
// pole of |f| by half a step a time.  A pole when the height grew more
// than kPeakGrowth times.
std::optional<double> poleAtPeak(const ValueAt& f, double lo, double c, double fc, double hi)
{
    const double start = std::fabs(fc);
    double best = start;
    double w = std::max(c - lo, hi - c) / 2;
    for (int i = 0; i < kPoleHalvings; ++i) {
        if (c - w == c || c + w == c)
            break;
        double next = c;
        for (const double t : {c - w, c + w}) {
            if (t <= lo || t >= hi)
                continue;
            const double ft = f(t);
            if (std::isnan(ft))
                return t;
            if (std::fabs(ft) > best) {
                best = std::fabs(ft);
                next = t;
            }
        }
        c = next;
        w /= 2;
        if (i == kPeakPatience && !(best > 2 * start))
            return std::nullopt;
    }
    return best > kPeakGrowth * start ? std::optional<double>(c) : std::nullopt;
}

}  // namespace

std::vector<double> polesAmongSamples(const ValueAt& f, std::span<const double> x, std::span<const double> fx)
{
    const std::size_t n = std::min(x.size(), fx.size());
    std::vector<double> found;
    std::vector<unsigned char> signChangePole(n, 0);  // [i]: a pole found between x[i-1] and x[i]
    for (std::size_t i = 1; i < n; ++i) {
        const double a = fx[i - 1];
        const double b = fx[i];
        if (std::isfinite(a) && std::isfinite(b) && a != 0 && b != 0 && negative(a) != negative(b))
            if (const std::optional<double> at = poleAcrossSignChange(f, x[i - 1], a, x[i], b)) {
                found.push_back(*at);
                signChangePole[i] = 1;
            }
    }
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double left = std::fabs(fx[i - 1]);
        const double here = std::fabs(fx[i]);
        const double right = std::fabs(fx[i + 1]);
        if (std::isnan(here))
            continue;
        if (std::isnan(left) != std::isnan(right)) {
            // The end of f's domain: a pole where |f| is far above the
            // sample before it (1/sqrt(x) at 0, not ln(x) nor sqrt(x)).
            if (here > kPeakGrowth * (std::isnan(left) ? right : left))
                found.push_back(x[i]);
            continue;
        }
        if (std::isnan(left) || signChangePole[i] || signChangePole[i + 1])
            continue;
        if (here >= left && here >= right && here > kSharpPeak * std::min(left, right))
            if (const std::optional<double> at = poleAtPeak(f, x[i - 1], x[i], fx[i], x[i + 1]))
                found.push_back(*at);
    }
    std::sort(found.begin(), found.end());
    // The two ends of the domain around a single point without a value are one pole.
    const double near = n > 1 ? (x[n - 1] - x[0]) * 1e-12 : 0;
    found.erase(std::unique(found.begin(), found.end(), [&](double a, double b) { return b - a <= near; }),
                found.end());
    return found;
}

}  // namespace tabulon
