#include "core/tables/estimate.h"

#include "core/workbench/messages.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tabulon {

namespace {

// K(N) for N = 2..14: close to the largest |t(t-1)...(t-N+1)| / N! on
// 0 <= t <= N-1, mostly rounded up.  Fixed values, not computed.
constexpr std::array<long double, 13> kFactors = {
    0.125L,
    0.066666666666666666670L,
    0.041666666666666666668L,
    0.033333333333333333335L,
    0.025L,
    0.019047619047619047619L,
    0.015897817460317460317L,
    0.0138355379L,
    0.011822365520282186949L,
    0.010437084135000801667L,
    0.00932175L,
    0.0084064037492856937305L,
    0.0076429875812936328811L,
};

long double factorFor(int pointCount) { return kFactors.at(static_cast<std::size_t>(pointCount - 2)); }

bool valuesAreFinite(const WorkbenchState& state, int points)
{
    for (int k = 0; k < points; ++k)
        if (!std::isfinite(state.ExtDiffTable[k][1]))
            return false;
    return true;
}

}  // namespace

EstimateOutcome estimateError(WorkbenchState& state)
{
    const int n = state.PointCount;
    const auto& table = state.ExtDiffTable;
    EstimateOutcome outcome;
    // A point of the extended grid outside the function's domain has no
    // value, and every difference of order N sees each point.
    if (!valuesAreFinite(state, n + 4)) {
        outcome.message = messages::tr(messages::kEstimateOutsideDomain);
        return outcome;
    }

    double largest = 0;  // M: the largest absolute difference of order N
    for (int i = 0; i < 4; ++i) {
        const double difference = table[i][n + 1];
        if (!std::isfinite(difference)) {
            outcome.message = messages::tr(messages::kEstimateOverflow);
            return outcome;
        }
        largest = std::max(largest, std::fabs(difference));
    }

    const long double e = factorFor(n) * largest;
    state.ErrorEstimate = e;
    outcome.ok = true;
    outcome.caption = messages::kErrorPrefix + numtext::coefficientExponentForm(numtext::generalText(e));
    return outcome;
}

}  // namespace tabulon
