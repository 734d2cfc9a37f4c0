/*
 * Computes, from the nodes alone, the Lebesgue function through the barycentric formula and the
 * node polynomial as a product of differences scaled by half the nodes' span, and finds the
 * largest value of each on an interval. The constructor converts the barycentric weights to
 * doubles and fixes the half-span and its logarithm, which omega and omegaMaximum both use. Both
 * maxima cut the interval at the nodes inside it. lebesgueMaximum samples each piece and refines
 * the samples with searchMaximum, while omegaMaximum runs goldenMaximum on each piece directly and
 * then rewrites the result as a mantissa and a power of ten.
 */
#include "core/plot/lebesgue.h"

#include "core/plot/maximum_search.h"

#include <plot/scene.h>

#include <algorithm>
#include <cmath>

namespace tabulon::plot {

namespace {

// Sixteen equal steps give 17 samples per piece with both cuts included, so neighbouring pieces
// share their end samples.
constexpr int kPieceSamples = 16;     // samples between two neighbouring nodes before the search
// On [a; b] = [0; 2] a search stops once its bracket is no wider than 2e-12.
constexpr double kSearchShare = 1e-12;  // the search narrows to this share of the interval

}  // namespace

std::string OmegaMaximum::text() const
{
    // The direct value is printed when it is finite and either exactly 0 or at least 1e-300 in
    // magnitude. For example, scaled 3.2 with exponent 400 overflows to infinity and falls through
    // to the written-out power.
    const double value = scaled * std::pow(10.0, exponent);
    if (std::isfinite(value) && (value == 0 || std::fabs(value) >= 1e-300))
        return platform::plot::shortNumber(value);
    // Beyond the doubles: the mantissa in [1; 10) and the power written out.
    double mantissa = scaled;
    // A scaled value of 0 or below keeps the given exponent as it is.
    double power = exponent;
    // A positive scaled value moves its decimal order into the power: 0.045 with exponent -320
    // gives shift -2, mantissa 4.5 and power -322.
    if (mantissa > 0) {
        const double shift = std::floor(std::log10(mantissa));
        mantissa /= std::pow(10.0, shift);
        power += shift;
    }
    // The cast to long long prints the power without a fractional part.
    return platform::plot::shortNumber(mantissa) + "·(10^(" + std::to_string(static_cast<long long>(power)) + "))";
}

// m_weights is initialised after m_x because of the member order, so barycentricWeights sees the
// moved nodes; m_x must stay declared first.
NodeMeasures::NodeMeasures(std::vector<double> nodes) : m_x(std::move(nodes)), m_weights(barycentricWeights(m_x))
{
    for (long double w : m_weights.w)
        m_w.push_back(static_cast<double>(w));
    // A single node, or a span that is 0 or not finite, keeps m_half at 1, so scaledOmega never
    // divides by 0.
    if (m_x.size() > 1) {
        const auto [lowest, highest] = std::minmax_element(m_x.begin(), m_x.end());
        const double half = (*highest - *lowest) / 2;
        if (half > 0 && std::isfinite(half))
            m_half = half;
    }
    // Computed once so that omega can form m_half^N through its logarithm; with m_half 1 it is 0.
    m_log10Half = std::log10(m_half);
}

// Sums |w_k/(x−x_k)| and w_k/(x−x_k) in one pass; their quotient is lambda, because the factor
// shared by the barycentric form cancels.
double NodeMeasures::lebesgue(double x) const
{
    double absolute = 0;
    double sum = 0;
    for (std::size_t k = 0; k < m_x.size(); ++k) {
        const double d = x - m_x[k];
        // Exactly at a node lambda is 1, which is returned before the division by zero.
        if (d == 0)
            return 1;
        const double t = m_w[k] / d;
        absolute += std::fabs(t);
        sum += t;
    }
    return absolute / std::fabs(sum);
}

// For each point, gives the same result as the single-point version in values at the same index;
// values must be at least as long as points.
void NodeMeasures::lebesgue(std::span<const double> points, std::span<double> values) const
{
    // Eight points at a time, the loop over them innermost, as the
    // interpolant's own evaluation.
    constexpr std::size_t kBlock = 8;
    const std::size_t n = m_x.size();
    std::size_t from = 0;
    // Whole blocks of eight come first: for 20 points these are 0–7 and 8–15, and the last loop
    // takes 16–19 one at a time.
    for (; from + kBlock <= points.size(); from += kBlock) {
        const double* a = points.data() + from;
        double absolute[kBlock] = {};
        double sum[kBlock] = {};
        for (std::size_t k = 0; k < n; ++k) {
            const double xk = m_x[k];
            const double wk = m_w[k];
            for (std::size_t p = 0; p < kBlock; ++p) {
                // A point equal to x_k makes t infinite, and absolute/|sum| later becomes inf/inf,
                // which is NaN.
                const double t = wk / (a[p] - xk);
                absolute[p] += std::fabs(t);
                sum[p] += t;
            }
        }
        for (std::size_t p = 0; p < kBlock; ++p) {
            const double value = absolute[p] / std::fabs(sum[p]);
            // At a node the formula divides by zero.
            values[from + p] = std::isnan(value) ? lebesgue(a[p]) : value;
        }
    }
    for (; from < points.size(); ++from)
        values[from] = lebesgue(points[from]);
}

// For x within the nodes' span each factor has magnitude at most 2, because it is a difference
// divided by half the span.
double NodeMeasures::scaledOmega(double x) const
{
    double product = 1;
    for (double xk : m_x)
        product *= (x - xk) / m_half;
    return product;
}

double NodeMeasures::omega(double x, double exponent) const
{
    // omega = scaledOmega * m_half^N; the factor m_half^N / 10^exponent
    // is taken through its logarithm, which the doubles always hold.
    const double factor = std::pow(10.0, static_cast<double>(m_x.size()) * m_log10Half - exponent);
    // With 50 nodes, m_half 10^9 and exponent 450, the factor is 10^(50·9 − 450) = 1.
    return scaledOmega(x) * factor;
}

void NodeMeasures::omega(std::span<const double> points, std::span<double> values, double exponent) const
{
    // The factor does not depend on the point, so it is computed once for all of them.
    const double factor = std::pow(10.0, static_cast<double>(m_x.size()) * m_log10Half - exponent);
    for (std::size_t i = 0; i < points.size(); ++i)
        values[i] = scaledOmega(points[i]) * factor;
}

// Nodes outside (a; b) or equal to an end are skipped, so no cut repeats an end; nodes {3, 1, 5}
// on [0; 4] give the cuts 0, 1, 3, 4.
std::vector<double> NodeMeasures::pieces(double a, double b) const
{
    std::vector<double> cuts{a};
    std::vector<double> inside;
    for (double x : m_x)
        if (x > a && x < b)
            inside.push_back(x);
    std::sort(inside.begin(), inside.end());
    cuts.insert(cuts.end(), inside.begin(), inside.end());
    cuts.push_back(b);
    return cuts;
}

Maximum NodeMeasures::lebesgueMaximum(double a, double b) const
{
    const std::vector<double> cuts = pieces(a, b);
    const double tolerance = (b - a) * kSearchShare;
    Maximum best{lebesgue(a), a};
    std::vector<double> x;
    std::vector<double> values;
    const auto g = [this](double t) { return lebesgue(t); };
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        x.clear();
        // The last sample is set to cuts[i] itself, so rounding cannot move it past the node.
        for (int s = 0; s <= kPieceSamples; ++s)
            x.push_back(s == kPieceSamples ? cuts[i] : cuts[i - 1] + (cuts[i] - cuts[i - 1]) * s / kPieceSamples);
        values.assign(x.size(), 0.0);
        lebesgue(x, values);
        // Only the two largest local maxima of each piece's samples are refined; g computes lambda
        // again at the points the search tries.
        const Maximum m = searchMaximum(g, x, values, 2, tolerance);
        if (m.value > best.value)
            best = m;
    }
    return best;
}

OmegaMaximum NodeMeasures::omegaMaximum(double a, double b) const
{
    // |omega| has one maximum between two neighbouring zeros (omega' has
    // one zero there) and grows beyond the outer nodes: golden-section
    // search in each piece finds them all.
    const std::vector<double> cuts = pieces(a, b);
    const double tolerance = (b - a) * kSearchShare;
    // The search runs on the scaled polynomial so that the values stay within the doubles; the
    // power m_half^N is added afterwards.
    const auto g = [this](double t) { return std::fabs(scaledOmega(t)); };
    // The ends are checked directly because golden-section search never evaluates the ends of its
    // bracket, and beyond the outer nodes |omega| grows toward them.
    Maximum best{g(a), a};
    if (g(b) > best.value)
        best = {g(b), b};
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        const Maximum m = goldenMaximum(g, cuts[i - 1], cuts[i], tolerance);
        if (m.value > best.value)
            best = m;
    }
    // scaled * m_half^N as scaled' * 10^exponent with scaled' near 1.
    OmegaMaximum out;
    out.at = best.at;
    // The decimal logarithm of the true maximum is log10 of the scaled value plus N·log10(m_half);
    // a scaled value of 10^-3 with N·log10(m_half) = 20 gives 17, which becomes the exponent.
    const double log10Value = best.value > 0 ? std::log10(best.value) + static_cast<double>(m_x.size()) * m_log10Half
                                             : 0;
    out.exponent = best.value > 0 ? std::floor(log10Value) : 0;
    // omega gives the maximum divided by 10^exponent, which is near [1; 10); a maximum of 0 leaves
    // both the exponent and scaled at 0.
    out.scaled = std::fabs(omega(best.at, out.exponent));
    return out;
}

}  // namespace tabulon::plot
