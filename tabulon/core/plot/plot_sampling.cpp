#include "core/plot/plot_sampling.h"

#include "core/functions/test_functions.h"

#include <algorithm>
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

bool poleBetween(const std::vector<double>& poles, double a, double b)
{
    for (double p : poles)
        if (p > a && p < b)
            return true;
    return false;
}

bool poleWithin(const std::vector<double>& poles, double a, double b)
{
    for (double p : poles)
        if (p >= a && p <= b)
            return true;
    return false;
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

void evaluateAll(const SamplingInput& input, const std::vector<double>& x, Sampled& s)
{
    s.x = x;
    s.p.assign(x.size(), 0.0);
    input.polynomial(s.x, s.p);
    s.f.clear();
    if (input.function != 0)
        for (double v : x)
            s.f.push_back(functionOrNan(input.function, v));
    s.c.clear();
    if (input.comparison) {
        s.c.assign(x.size(), 0.0);
        input.comparison->evaluate(s.x, s.c);
    }
}

// The last point on the defined side of the end of f's domain between a
// (defined) and b (undefined), found by bisection.
double domainEnd(int k, double defined, double undefined)
{
    for (int i = 0; i < 60; ++i) {
        const double mid = defined + (undefined - defined) / 2;
        if (mid == defined || mid == undefined)
            break;
        if (std::isnan(functionOrNan(k, mid)))
            undefined = mid;
        else
            defined = mid;
    }
    return defined;
}

// How far y[i] lies from the chord of its neighbours, as a share of `span`;
// values beyond kBand spans from `middle` count as lying on the band's edge.
double bend(const std::vector<double>& x, const std::vector<double>& y, std::size_t i, double middle, double span)
{
    const auto clamp = [&](double v) { return std::clamp(v, middle - kBand * span, middle + kBand * span); };
    const double y0 = clamp(y[i - 1]);
    const double y1 = clamp(y[i]);
    const double y2 = clamp(y[i + 1]);
    if (!std::isfinite(y0) || !std::isfinite(y1) || !std::isfinite(y2))
        return 0;
    const double h0 = x[i] - x[i - 1];
    const double h1 = x[i + 1] - x[i];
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
    const double reach = kPoleShare * (curves.viewTo - curves.viewFrom);
    for (double p : curves.poles)
        if (std::fabs(x - p) < reach)
            return true;
    return false;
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
    if (input.function != 0 && !curves.poles.empty() && low <= high) {
        const double spread = high > low ? high - low : std::max(1.0, std::fabs(high));
        range.bandLow = low - spread;
        range.bandHigh = high + spread;
    }
    for (std::size_t i = 0; i < curves.x.size(); ++i) {
        if (input.function != 0) {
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
    const auto [lowest, highest] = std::minmax_element(input.nodeX.begin(), input.nodeX.end());
    curves.from = *lowest;
    curves.to = *highest;
    const double width = curves.to - curves.from;
    curves.viewFrom = curves.from - kWiden * width;
    curves.viewTo = curves.to + kWiden * width;
    if (input.function != 0)
        curves.poles = testFunctionPoles(input.function, curves.viewFrom, curves.viewTo);

    // The base grid, with the nodes on it so that the error curve meets zero there.
    std::vector<double> x;
    for (int i = 0; i <= kBaseSteps; ++i)
        x.push_back(i == kBaseSteps ? curves.viewTo
                                    : curves.viewFrom + (curves.viewTo - curves.viewFrom) * i / kBaseSteps);
    std::vector<double> extra = input.nodeX;
    if (input.comparison)
        extra.insert(extra.end(), input.comparison->nodes().begin(), input.comparison->nodes().end());
    x = merged(x, extra);

    // The ends of f's domain inside the view, so that a curve such as the
    // square root of function 2 reaches down to its end.
    if (input.function != 0) {
        std::vector<double> f;
        for (double v : x)
            f.push_back(functionOrNan(input.function, v));
        std::vector<double> ends;
        for (std::size_t i = 1; i < x.size(); ++i) {
            if (std::isnan(f[i - 1]) == std::isnan(f[i]) || poleWithin(curves.poles, x[i - 1], x[i]))
                continue;
            ends.push_back(std::isnan(f[i]) ? domainEnd(input.function, x[i - 1], x[i])
                                            : domainEnd(input.function, x[i], x[i - 1]));
        }
        x = merged(x, ends);
    }

    Sampled s;
    evaluateAll(input, x, s);
    curves.x = s.x;
    curves.p = s.p;
    curves.f = s.f;
    curves.c = s.c;

    // Where a curve bends visibly, midpoints are added, round by round.
    const ValueRange fit = lessonRange(curves, input);
    const Scale values = scaleOf(fit.low, fit.high);
    double largestError = 0;
    if (input.function != 0)
        for (std::size_t i = 0; i < curves.x.size(); ++i)
            if (curves.x[i] >= curves.from && curves.x[i] <= curves.to && std::isfinite(curves.f[i]))
                largestError = std::max(largestError, std::fabs(curves.f[i] - curves.p[i]));
    const Scale errors = scaleOf(-largestError, largestError);
    const double narrowest = (curves.viewTo - curves.viewFrom) * 1e-7;

    for (int round = 0; round < kRefineRounds; ++round) {
        const std::size_t n = curves.x.size();
        std::vector<unsigned char> refine(n, 0);  // refine[i]: the step from x[i] to x[i+1]
        std::vector<double> ep, ec;
        if (input.function != 0) {
            ep.resize(n);
            for (std::size_t i = 0; i < n; ++i)
                ep[i] = curves.f[i] - curves.p[i];
            if (input.comparison) {
                ec.resize(n);
                for (std::size_t i = 0; i < n; ++i)
                    ec[i] = curves.f[i] - curves.c[i];
            }
        }
        for (std::size_t i = 1; i + 1 < n; ++i) {
            double b = bend(curves.x, curves.p, i, values.middle, values.span);
            if (input.function != 0) {
                b = std::max({b, bend(curves.x, curves.f, i, values.middle, values.span),
                              bend(curves.x, ep, i, errors.middle, errors.span)});
                if (input.comparison)
                    b = std::max(b, bend(curves.x, ec, i, errors.middle, errors.span));
            }
            if (input.comparison)
                b = std::max(b, bend(curves.x, curves.c, i, values.middle, values.span));
            if (b > kBendShare)
                refine[i - 1] = refine[i] = 1;
        }
        std::vector<double> midpoints;
        for (std::size_t i = 0; i + 1 < n; ++i)
            if (refine[i] && curves.x[i + 1] - curves.x[i] > narrowest
                && !poleBetween(curves.poles, curves.x[i], curves.x[i + 1]))
                midpoints.push_back(curves.x[i] + (curves.x[i + 1] - curves.x[i]) / 2);
        if (midpoints.empty())
            break;

        Sampled added;
        evaluateAll(input, midpoints, added);
        // Both runs are sorted: merge them with their values.
        Sampled next;
        const std::size_t total = curves.x.size() + added.x.size();
        for (auto* v : {&next.x, &next.p, &next.f, &next.c})
            v->reserve(total);
        std::size_t i = 0;
        std::size_t j = 0;
        const auto take = [&](const std::vector<double>& xs, const std::vector<double>& ps, const std::vector<double>& fs,
                              const std::vector<double>& cs, std::size_t k) {
            next.x.push_back(xs[k]);
            next.p.push_back(ps[k]);
            if (!fs.empty())
                next.f.push_back(fs[k]);
            if (!cs.empty())
                next.c.push_back(cs[k]);
        };
        while (i < curves.x.size() || j < added.x.size()) {
            if (j == added.x.size() || (i < curves.x.size() && curves.x[i] < added.x[j]))
                take(curves.x, curves.p, curves.f, curves.c, i++);
            else
                take(added.x, added.p, added.f, added.c, j++);
        }
        curves.x.swap(next.x);
        curves.p.swap(next.p);
        curves.f.swap(next.f);
        curves.c.swap(next.c);
    }

    curves.joined.assign(curves.x.size(), 1);
    curves.joined[0] = 0;
    for (std::size_t i = 1; i < curves.x.size(); ++i)
        if (poleBetween(curves.poles, curves.x[i - 1], curves.x[i]))
            curves.joined[i] = 0;
    return curves;
}

Maximum maxError(const Curves& curves, const SamplingInput& input, bool comparison)
{
    Maximum best;
    if (poleWithin(curves.poles, curves.from, curves.to)) {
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
    for (std::size_t i = 0; i < n; ++i) {
        if (e[i] < 0)
            continue;
        if ((i == 0 || e[i] >= e[i - 1]) && (i + 1 == n || e[i] >= e[i + 1]))
            peaks.push_back(i);
        if (e[i] > best.value) {
            best.value = e[i];
            best.at = curves.x[i];
        }
    }
    std::sort(peaks.begin(), peaks.end(), [&](std::size_t a, std::size_t b) { return e[a] > e[b]; });
    peaks.resize(std::min<std::size_t>(peaks.size(), 4));

    const auto errorAt = [&](std::vector<double>& at, std::vector<double>& out) {
        out.assign(at.size(), 0.0);
        if (comparison)
            input.comparison->evaluate(at, out);
        else
            input.polynomial(at, out);
        for (std::size_t k = 0; k < at.size(); ++k) {
            const double f = functionOrNan(input.function, at[k]);
            out[k] = std::isnan(f) ? -1.0 : std::fabs(f - out[k]);
        }
    };

    // Golden-section search on every peak's bracket at once.
    struct Bracket {
        double a, b, c, d, fc, fd;
        bool probedC = false;  // the last probe was c (else d)
    };
    std::vector<Bracket> brackets;
    for (std::size_t i : peaks) {
        const double a = i > 0 && e[i - 1] >= 0 ? curves.x[i - 1] : curves.x[i];
        const double b = i + 1 < n && e[i + 1] >= 0 ? curves.x[i + 1] : curves.x[i];
        if (b > a)
            brackets.push_back({a, b, b - kGolden * (b - a), a + kGolden * (b - a), 0, 0});
    }
    if (brackets.empty())
        return best;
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
    for (int iteration = 0; iteration < 80; ++iteration) {
        at.clear();
        for (Bracket& br : brackets) {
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
        errorAt(at, values);
        bool open = false;
        for (std::size_t k = 0; k < brackets.size(); ++k) {
            Bracket& br = brackets[k];
            if (br.probedC)
                br.fc = values[k];
            else
                br.fd = values[k];
            const double scale = std::max({std::fabs(br.a), std::fabs(br.b), curves.to - curves.from});
            open = open || br.b - br.a > scale * 1e-14;
        }
        if (!open)
            break;
    }
    for (const Bracket& br : brackets) {
        if (br.fc > best.value) {
            best.value = br.fc;
            best.at = br.c;
        }
        if (br.fd > best.value) {
            best.value = br.fd;
            best.at = br.d;
        }
    }
    return best;
}

}  // namespace tabulon::plot
