#include "core/plot/plot_sampling.h"

#include "core/functions/test_functions.h"

#include <plot/scene.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace tabulon::plot {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kBaseSteps = 2000;
constexpr int kRefineRounds = 5;        // up to 32 times the base density
constexpr double kWiden = 0.05;         // the view reaches 5 % beyond the nodes on each side
constexpr double kPoleShare = 0.02;     // f near a pole is left out of the default range
constexpr double kBendShare = 4e-4;     // a bend of this share of the range is refined (about 0.2 px)
constexpr double kBand = 5;             // values are compared within 5 ranges of the middle
constexpr double kGolden = 0.6180339887498949;
constexpr double kDrawnSearch = 1e-11;  // a maximum is narrowed on the drawn curve to this share of its scale
constexpr double kReadSearch = 1e-14;   // and then on the value window's P to this one

constexpr double kPoleClearance = 4;   // a pole is drawn when no other lies within 4 base steps of it

bool poleBetween(const PlotFunction& f, double a, double b)
{
    return f.poles(a, b, IntervalEnds::Excluded).count > 0;
}
bool poleWithin(const PlotFunction& f, double a, double b) { return f.poles(a, b).count > 0; }

// Two or more poles lie within kPoleClearance base steps of [a; b]: f
// changes there faster than the samples can show.
bool crowded(const PlotFunction& k, double a, double b, double step)
{
    return k.poles(a - kPoleClearance * step, b + kPoleClearance * step).count > 1;
}

// Merges sorted `extra` into sorted `x` without repeats.
std::vector<double> merged(const std::vector<double>& x, std::vector<double> extra)
{
    std::sort(extra.begin(), extra.end());
    std::vector<double> out;
    out.reserve(x.size() + extra.size());
    std::merge(x.begin(), x.end(), extra.begin(), extra.end(), std::back_inserter(out));
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

struct Sampled {
    std::vector<double> x, p, f, c;
};

void evaluateAll(const SamplingInput& input, const Evaluator& drawn, const std::vector<double>& x, Sampled& s)
{
    s.x = x;
    s.p.assign(x.size(), 0.0);
    drawn(s.x, s.p);
    s.f.clear();
    if (input.function.present()) {
        s.f.reserve(x.size());
        for (double v : x)
            s.f.push_back(input.function(v));
    }
    s.c.clear();
    if (input.comparison) {
        s.c.assign(x.size(), 0.0);
        input.comparison->evaluate(s.x, s.c);
    }
}

// The last point on the defined side of the end of f's domain between a
// (defined) and b (undefined), found by bisection.
double domainEnd(const PlotFunction& k, double defined, double undefined)
{
    for (int i = 0; i < 60; ++i) {
        const double mid = defined + (undefined - defined) / 2;
        if (mid == defined || mid == undefined)
            break;
        if (std::isnan(k(mid)))
            undefined = mid;
        else
            defined = mid;
    }
    return defined;
}

// How far the middle of three values lies from the chord of the outer two
// (h0 and h1 apart), as a share of `span`; values beyond kBand spans from
// `middle` count as lying on the band's edge.
double bend(double h0, double h1, double y0, double y1, double y2, double middle, double span)
{
    const auto clamp = [&](double v) { return std::clamp(v, middle - kBand * span, middle + kBand * span); };
    y0 = clamp(y0);
    y1 = clamp(y1);
    y2 = clamp(y2);
    if (!std::isfinite(y0) || !std::isfinite(y1) || !std::isfinite(y2))
        return 0;
    const double chord = (y0 * h1 + y2 * h0) / (h0 + h1);
    return std::fabs(y1 - chord) / span;
}

struct Scale {
    double middle = 0;
    double span = 1;
};

Scale scaleOf(double low, double high)
{
    double span = high - low;
    if (!(span > 0) || !std::isfinite(span))
        span = std::max(1.0, std::fabs(low));
    return {(low + high) / 2, span};
}

}  // namespace

BarycentricWeights barycentricWeights(const std::vector<double>& x)
{
    BarycentricWeights weights;
    const std::size_t n = x.size();
    if (n == 0)
        return weights;
    const auto [lowest, highest] = std::minmax_element(x.begin(), x.end());
    const double span = *highest - *lowest;
    weights.shrink = span > 0 ? 4 / span : 1;
    // Each weight 1/prod (x_k - x_j) kept as a mantissa and a power of two
    // while its product grows, then all divided by the same power of two
    // so that the largest is about 1.
    std::vector<long double> mantissa(n);
    std::vector<int> exponent(n);
    int largest = INT_MIN;
    for (std::size_t k = 0; k < n; ++k) {
        long double m = 1;
        int e = 0;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == k)
                continue;
            int step = 0;
            m = std::frexp(m * ((static_cast<long double>(x[k]) - x[j]) * weights.shrink), &step);
            e += step;
        }
        mantissa[k] = 1 / m;
        exponent[k] = -e;
        largest = std::max(largest, exponent[k]);
    }
    weights.scale = largest;
    const double scale = std::ldexp(1.0, largest);
    bool valid = std::isfinite(weights.shrink) && std::isfinite(scale) && scale > 0;
    weights.w.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        weights.w[k] = std::ldexp(mantissa[k], exponent[k] - largest);
        valid = valid && std::isfinite(x[k]) && std::isfinite(mantissa[k]);
    }
    weights.valid = valid;
    return weights;
}

Interpolant::Interpolant(std::vector<double> x, std::vector<double> y) : m_x(std::move(x)), m_y(std::move(y))
{
    const std::size_t n = m_x.size();
    if (n == 0 || n != m_y.size())
        return;
    const BarycentricWeights weights = barycentricWeights(m_x);
    m_shrink = weights.shrink;
    m_scale = std::ldexp(1.0, weights.scale);
    m_c.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        m_c[k] = static_cast<double>(weights.w[k] * m_y[k]);
    m_valid = weights.valid;
}

double Interpolant::operator()(double x) const
{
    double product = 1;
    double sum = 0;
    for (std::size_t k = 0; k < m_x.size(); ++k) {
        const double d = (x - m_x[k]) * m_shrink;
        if (d == 0)
            return m_y[k];
        product *= d;
        sum += m_c[k] / d;
    }
    return product * sum * m_scale;
}

void Interpolant::evaluate(std::span<const double> points, std::span<double> values) const
{
    // Eight points at a time with the loop over them innermost: the points
    // are independent, and the compiler computes several at once.
    constexpr std::size_t kBlock = 8;
    const std::size_t n = m_x.size();
    std::size_t from = 0;
    for (; from + kBlock <= points.size(); from += kBlock) {
        const double* a = points.data() + from;
        double product[kBlock];
        double sum[kBlock];
        for (std::size_t p = 0; p < kBlock; ++p) {
            product[p] = 1;
            sum[p] = 0;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const double xk = m_x[k];
            const double ck = m_c[k];
            for (std::size_t p = 0; p < kBlock; ++p) {
                const double d = (a[p] - xk) * m_shrink;
                product[p] *= d;
                sum[p] += ck / d;
            }
        }
        for (std::size_t p = 0; p < kBlock; ++p) {
            const double value = product[p] * sum[p] * m_scale;
            // At a node the formula divides by zero: its value is the node's.
            values[from + p] = std::isnan(value) ? (*this)(a[p]) : value;
        }
    }
    for (; from < points.size(); ++from)
        values[from] = (*this)(points[from]);
}

std::vector<double> chebyshevNodes(int n, double a, double b)
{
    // cos((2k-1)pi/(2N)) written as sin((N-2k+1)pi/(2N)): the sine is odd
    // and exactly 0 at 0, so the nodes lie symmetrically about the middle.
    std::vector<double> x;
    for (int k = n; k >= 1; --k) {
        const long double angle = static_cast<long double>(n - 2 * k + 1) * std::numbers::pi_v<long double> / (2.0L * n);
        x.push_back(static_cast<double>((a + b) / 2.0L + (b - a) / 2.0L * std::sin(angle)));
    }
    return x;
}

ChebyshevInterpolant::ChebyshevInterpolant(int n, double a, double b, std::vector<double> values)
    : m_x(chebyshevNodes(n, a, b)), m_y(std::move(values))
{
    // The node of the largest k comes first (it is the leftmost).
    for (int k = n; k >= 1; --k) {
        const long double angle = (2.0L * k - 1) * std::numbers::pi_v<long double> / (2.0L * n);
        const double sign = k % 2 == 0 ? 1.0 : -1.0;
        m_w.push_back(sign * static_cast<double>(std::sin(angle)));
    }
}

double ChebyshevInterpolant::operator()(double x) const
{
    double numerator = 0;
    double denominator = 0;
    for (std::size_t k = 0; k < m_x.size(); ++k) {
        const double d = x - m_x[k];
        if (d == 0)
            return m_y[k];
        const double t = m_w[k] / d;
        numerator += t * m_y[k];
        denominator += t;
    }
    return numerator / denominator;
}

void ChebyshevInterpolant::evaluate(std::span<const double> points, std::span<double> values) const
{
    for (std::size_t i = 0; i < points.size(); ++i)
        values[i] = (*this)(points[i]);
}

double functionOrNan(int k, double x)
{
    if (!definedAt(k, x, DomainTest::Extended))
        return kNaN;
    const double v = testFunction(k, x);
    return std::isfinite(v) ? v : kNaN;
}

bool nearPole(const Curves& curves, double x)
{
    if (!curves.anyPole())
        return false;
    const double reach = kPoleShare * (curves.viewTo - curves.viewFrom);
    return poleBetween(curves.function, std::max(x - reach, curves.viewFrom), std::min(x + reach, curves.viewTo));
}

ValueRange lessonRange(const Curves& curves, const SamplingInput& input)
{
    ValueRange range;
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    const auto take = [&](double v) {
        if (std::isfinite(v) && v >= range.bandLow && v <= range.bandHigh) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    };
    for (double y : input.nodeY)
        take(y);
    if (input.function.present() && curves.anyPole() && low <= high) {
        const double spread = high > low ? high - low : std::max(1.0, std::fabs(high));
        range.bandLow = low - spread;
        range.bandHigh = high + spread;
    }
    for (std::size_t i = 0; i < curves.x.size(); ++i) {
        if (input.function.present()) {
            if (!nearPole(curves, curves.x[i]))
                take(curves.f[i]);
        } else if (curves.x[i] >= curves.from && curves.x[i] <= curves.to) {
            take(curves.p[i]);
        }
    }
    if (low > high)
        return range;
    range.low = low;
    range.high = high;
    return range;
}

Curves sampleCurves(const SamplingInput& input)
{
    Curves curves;
    curves.function = input.function;
    if (input.nodeX.empty())
        return curves;
    const auto [lowest, highest] = std::minmax_element(input.nodeX.begin(), input.nodeX.end());
    curves.from = input.interval ? std::min(input.interval->first, *lowest) : *lowest;
    curves.to = input.interval ? std::max(input.interval->second, *highest) : *highest;
    const double width = curves.to - curves.from;
    curves.viewFrom = curves.from - kWiden * width;
    curves.viewTo = curves.to + kWiden * width;
    if (!platform::plot::drawableRange(curves.viewFrom, curves.viewTo))
        return curves;
    // A formula's poles are found among its samples below; until then it
    // has none.
    const PlotFunction& k = curves.function;

    // P is drawn from the interpolant through the nodes; should the nodes
    // not give one (two abscissas equal as doubles), from the form's own
    // evaluation.
    auto interpolant = std::make_shared<const Interpolant>(input.nodeX, input.nodeY);
    if (interpolant->valid())
        curves.interpolant = interpolant;
    const Evaluator drawn = curves.interpolant
                                ? Evaluator([interpolant](std::span<const double> at, std::span<double> out) {
                                      interpolant->evaluate(at, out);
                                  })
                                : input.polynomial;

    // The base grid, with the nodes on it so that the error curve meets zero there.
    std::vector<double> grid;
    grid.reserve(kBaseSteps + 1);
    for (int i = 0; i <= kBaseSteps; ++i)
        grid.push_back(i == kBaseSteps ? curves.viewTo
                                       : curves.viewFrom + (curves.viewTo - curves.viewFrom) * i / kBaseSteps);
    std::vector<double> extra = input.nodeX;
    if (input.comparison)
        extra.insert(extra.end(), input.comparison->nodes().begin(), input.comparison->nodes().end());
    grid = merged(grid, extra);

    const double step = (curves.viewTo - curves.viewFrom) / kBaseSteps;
    // The poles, step by step: one with no other near it is drawn as a
    // break; where they crowd, f is not drawn at all.
    const auto listPoles = [&](const std::vector<double>& at) {
        for (std::size_t i = 1; i < at.size(); ++i) {
            const PolesInInterval poles = k.poles(at[i - 1], at[i]);
            if (poles.count == 0)
                continue;
            if (poles.count == 1 && !crowded(k, at[i - 1], at[i], step))
                curves.poles.push_back(poles.at);
            else
                curves.polesUnresolved = true;
        }
        curves.poles.erase(std::unique(curves.poles.begin(), curves.poles.end()), curves.poles.end());
    };
    if (k.present()) {
        listPoles(grid);

        // The ends of f's domain inside the view, so that a curve such as
        // the square root of function 2 reaches down to its end.
        std::vector<double> f;
        f.reserve(grid.size());
        for (double v : grid)
            f.push_back(k(v));
        std::vector<double> ends;
        for (std::size_t i = 1; i < grid.size(); ++i) {
            if (std::isnan(f[i - 1]) == std::isnan(f[i]) || poleWithin(k, grid[i - 1], grid[i]))
                continue;
            ends.push_back(std::isnan(f[i]) ? domainEnd(k, grid[i - 1], grid[i]) : domainEnd(k, grid[i], grid[i - 1]));
        }
        grid = merged(grid, ends);
    }

    Sampled s;
    evaluateAll(input, drawn, grid, s);
    curves.x = std::move(s.x);
    curves.p = std::move(s.p);
    curves.f = std::move(s.f);
    curves.c = std::move(s.c);
    if (k.formula()) {
        curves.function = k.withPolesAmong(curves.x, curves.f);
        listPoles(curves.x);
    }

    // Where a curve bends visibly, midpoints are added, round by round.
    const ValueRange fit = lessonRange(curves, input);
    const Scale values = scaleOf(fit.low, fit.high);
    double largestError = 0;
    if (k.present())
        for (std::size_t i = 0; i < curves.x.size(); ++i)
            if (curves.x[i] >= curves.from && curves.x[i] <= curves.to && std::isfinite(curves.f[i]))
                largestError = std::max(largestError, std::fabs(curves.f[i] - curves.p[i]));
    const Scale errors = scaleOf(-largestError, largestError);
    const double narrowest = (curves.viewTo - curves.viewFrom) * 1e-7;

    // fresh[i]: sample i came in the last round, so the bends next to it
    // are new; elsewhere they were measured before and found small.
    std::vector<unsigned char> fresh(curves.x.size(), 1);
    std::vector<double> need;
    std::vector<std::size_t> steps;
    std::vector<double> midpoints;
    Sampled added;
    Sampled next;
    std::vector<unsigned char> nextFresh;
    for (int round = 0; round < kRefineRounds && curves.x.size() < kMaxSamples; ++round) {
        const std::size_t n = curves.x.size();
        const std::vector<double>& x = curves.x;
        const std::vector<double>& p = curves.p;
        const std::vector<double>& f = curves.f;
        const std::vector<double>& c = curves.c;
        // need[i]: the largest bend next to the step from x[i] to x[i+1].
        need.assign(n, 0.0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            if (!fresh[i - 1] && !fresh[i] && !fresh[i + 1])
                continue;
            const double h0 = x[i] - x[i - 1];
            const double h1 = x[i + 1] - x[i];
            double b = bend(h0, h1, p[i - 1], p[i], p[i + 1], values.middle, values.span);
            if (k.present()) {
                b = std::max({b, bend(h0, h1, f[i - 1], f[i], f[i + 1], values.middle, values.span),
                              bend(h0, h1, f[i - 1] - p[i - 1], f[i] - p[i], f[i + 1] - p[i + 1], errors.middle,
                                   errors.span)});
                if (input.comparison)
                    b = std::max(b, bend(h0, h1, f[i - 1] - c[i - 1], f[i] - c[i], f[i + 1] - c[i + 1], errors.middle,
                                         errors.span));
            }
            if (input.comparison)
                b = std::max(b, bend(h0, h1, c[i - 1], c[i], c[i + 1], values.middle, values.span));
            if (b > kBendShare) {
                need[i - 1] = std::max(need[i - 1], b);
                need[i] = std::max(need[i], b);
            }
        }
        steps.clear();
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (need[i] > 0 && x[i + 1] - x[i] > narrowest && !poleBetween(k, x[i], x[i + 1]) &&
                !(curves.polesUnresolved && crowded(k, x[i], x[i + 1], step)))
                steps.push_back(i);
        // Within the cap on samples, the steps that bend most go first.
        const std::size_t room = kMaxSamples - n;
        if (steps.size() > room) {
            std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(room), steps.end(),
                             [&](std::size_t a, std::size_t b) { return need[a] > need[b]; });
            steps.resize(room);
            std::sort(steps.begin(), steps.end());
        }
        if (steps.empty())
            break;
        midpoints.clear();
        for (std::size_t i : steps)
            midpoints.push_back(x[i] + (x[i + 1] - x[i]) / 2);
        evaluateAll(input, drawn, midpoints, added);

        // Each midpoint goes right after the sample its step starts at.
        for (auto* v : {&next.x, &next.p, &next.f, &next.c})
            v->clear();
        nextFresh.clear();
        const auto take = [&](const auto& from, std::size_t at, bool isNew) {
            next.x.push_back(from.x[at]);
            next.p.push_back(from.p[at]);
            if (!from.f.empty())
                next.f.push_back(from.f[at]);
            if (!from.c.empty())
                next.c.push_back(from.c[at]);
            nextFresh.push_back(isNew);
        };
        for (std::size_t i = 0, j = 0; i < n; ++i) {
            take(curves, i, false);
            if (j < steps.size() && steps[j] == i)
                take(added, j++, true);
        }
        curves.x.swap(next.x);
        curves.p.swap(next.p);
        curves.f.swap(next.f);
        curves.c.swap(next.c);
        fresh.swap(nextFresh);
    }

    curves.joined.assign(curves.x.size(), 1);
    curves.joined[0] = 0;
    if (k.present())
        for (std::size_t i = 1; i < curves.x.size(); ++i)
            if (poleBetween(k, curves.x[i - 1], curves.x[i]) ||
                (curves.polesUnresolved && crowded(k, curves.x[i - 1], curves.x[i], step)))
                curves.joined[i] = 0;
    return curves;
}

namespace {

// Golden-section search for the largest value of an error, on every
// bracket at once.
struct Bracket {
    double a, b, c, d, fc, fd;
    bool probedC = false;  // the last probe was c (else d)
};

// The error at many points: |f - curve|, or -1 where f is undefined.
using ErrorAt = std::function<void(const std::vector<double>& at, std::vector<double>& out)>;

// Narrows every bracket until it is no wider than `share` of its scale,
// starting by evaluating its two inner points with this error.
void narrow(std::vector<Bracket>& brackets, const ErrorAt& errorAt, double share, double interval)
{
    std::vector<double> at;
    std::vector<double> values;
    for (const Bracket& br : brackets) {
        at.push_back(br.c);
        at.push_back(br.d);
    }
    errorAt(at, values);
    for (std::size_t k = 0; k < brackets.size(); ++k) {
        brackets[k].fc = values[2 * k];
        brackets[k].fd = values[2 * k + 1];
    }
    const auto open = [&](const Bracket& br) {
        return br.b - br.a > std::max({std::fabs(br.a), std::fabs(br.b), interval}) * share;
    };
    std::vector<Bracket*> stepping;
    for (int iteration = 0; iteration < 100; ++iteration) {
        stepping.clear();
        at.clear();
        for (Bracket& br : brackets) {
            if (!open(br))
                continue;
            stepping.push_back(&br);
            if (br.fc >= br.fd) {
                br.b = br.d;
                br.d = br.c;
                br.fd = br.fc;
                br.c = br.b - kGolden * (br.b - br.a);
                br.probedC = true;
                at.push_back(br.c);
            } else {
                br.a = br.c;
                br.c = br.d;
                br.fc = br.fd;
                br.d = br.a + kGolden * (br.b - br.a);
                br.probedC = false;
                at.push_back(br.d);
            }
        }
        if (stepping.empty())
            break;
        errorAt(at, values);
        for (std::size_t k = 0; k < stepping.size(); ++k)
            (stepping[k]->probedC ? stepping[k]->fc : stepping[k]->fd) = values[k];
    }
}

}  // namespace

Maximum maxError(const Curves& curves, const SamplingInput& input, bool comparison)
{
    Maximum best;
    if (!curves.drawable())
        return best;
    if (poleWithin(curves.function, curves.from, curves.to)) {
        best.value = std::numeric_limits<double>::infinity();
        best.unbounded = true;
        return best;
    }
    const std::vector<double>& other = comparison ? curves.c : curves.p;
    const std::size_t n = curves.x.size();
    std::vector<double> e(n, -1.0);  // |f - P|, -1 outside [a; b] or where f is undefined
    for (std::size_t i = 0; i < n; ++i)
        if (curves.x[i] >= curves.from && curves.x[i] <= curves.to && std::isfinite(curves.f[i]))
            e[i] = std::fabs(curves.f[i] - other[i]);

    // The local maxima among the samples, the largest four refined.
    std::vector<std::size_t> peaks;
    for (std::size_t i = 0; i < n; ++i)
        if (e[i] >= 0 && (i == 0 || e[i] >= e[i - 1]) && (i + 1 == n || e[i] >= e[i + 1]))
            peaks.push_back(i);
    if (peaks.empty())
        return best;
    const auto larger = [&](std::size_t a, std::size_t b) { return e[a] > e[b]; };
    const std::size_t kept = std::min<std::size_t>(peaks.size(), 4);
    std::partial_sort(peaks.begin(), peaks.begin() + static_cast<std::ptrdiff_t>(kept), peaks.end(), larger);
    peaks.resize(kept);

    // The curve searched first, and the one whose values are given.
    Evaluator drawn = input.polynomial;
    if (comparison)
        drawn = [&](std::span<const double> at, std::span<double> out) { input.comparison->evaluate(at, out); };
    else if (curves.interpolant)
        drawn = [&](std::span<const double> at, std::span<double> out) { curves.interpolant->evaluate(at, out); };
    const Evaluator& read = comparison ? drawn : input.polynomial;
    const auto errorOf = [&](const Evaluator& curve) {
        return [&](const std::vector<double>& at, std::vector<double>& out) {
            out.assign(at.size(), 0.0);
            curve(at, out);
            for (std::size_t k = 0; k < at.size(); ++k) {
                const double f = input.function(at[k]);
                out[k] = std::isnan(f) ? -1.0 : std::fabs(f - out[k]);
            }
        };
    };

    // The peaks themselves, read from P as the value window computes it.
    std::vector<double> at;
    std::vector<double> values;
    for (std::size_t i : peaks)
        at.push_back(curves.x[i]);
    errorOf(read)(at, values);
    const auto offer = [&](double x, double value) {
        if (value > best.value) {
            best.value = value;
            best.at = x;
        }
    };
    for (std::size_t k = 0; k < at.size(); ++k)
        offer(at[k], values[k]);

    std::vector<Bracket> brackets;
    for (std::size_t i : peaks) {
        const double a = i > 0 && e[i - 1] >= 0 ? curves.x[i - 1] : curves.x[i];
        const double b = i + 1 < n && e[i + 1] >= 0 ? curves.x[i + 1] : curves.x[i];
        if (b > a)
            brackets.push_back({a, b, b - kGolden * (b - a), a + kGolden * (b - a), 0, 0});
    }
    if (brackets.empty())
        return best;
    const double interval = curves.to - curves.from;
    narrow(brackets, errorOf(drawn), kDrawnSearch, interval);
    narrow(brackets, errorOf(read), kReadSearch, interval);
    for (const Bracket& br : brackets) {
        offer(br.c, br.fc);
        offer(br.d, br.fd);
    }
    return best;
}

}  // namespace tabulon::plot
