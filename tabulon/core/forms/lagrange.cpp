// The Lagrange form: L(x) = sum of w_i * prod_{j != i} (x - x_j), with the
// weights w_i = y_i / prod_{j != i} (x_i - x_j) written as exact fractions
// where the reduction allows it.
#include "core/forms/forms.h"
#include "core/forms/fractions.h"
#include "core/workbench/messages.h"
#include "core/forms/poly_text.h"
#include "core/forms/wrapping.h"

namespace tabulon {

void buildLagrange(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome)
{
    const int n = state.PointCount;
    state.DiffTableClicks[0] = 0;
    outcome.diffToggleFirstLine = messages::kShow;

    readFormInput(state, nodes, state.LagrangeX, state.LagrangeY);
    const DoubleArray& x = state.LagrangeX;
    const DoubleArray& y = state.LagrangeY;
    if (stopOnEqualNodes(x, n, messages::kEqualLagrangeNodes, outcome))
        return;

    // The running product is a double; each node difference is formed in
    // extended precision and rounded only with the product.
    for (int i = 0; i < n; ++i) {
        double d = 1;
        for (int j = 0; j < n; ++j)
            if (j != i)
                d = static_cast<double>(d * (static_cast<long double>(x[i]) - x[j]));
        state.CoefDen[i] = d;
    }

    // The reduction's outcome carries over from one weight to the next: a
    // zero value takes the denominator left by the previous reduction and is
    // not normalised (its term is absent, and the value window skips it only
    // for a zero).
    FracOutcome reduction;
    DoubleArray absNum{};
    for (int i = 0; i < n; ++i) {
        Coefficient weight = reduceQuotient(y[i], state.CoefDen[i], QuotientPrecision::Double, reduction);
        if (y[i] != 0)
            weight = normaliseSigns(weight);
        state.CoefNum[i] = weight.num;
        state.CoefDen[i] = weight.den;
        absNum[i] = weight.abs;
    }

    // Each factor is put in front of the product, so the product lists the
    // nodes downwards.
    TextArray nodeFactor;
    std::size_t allFactorBytes = 0;
    for (int j = 0; j < n; ++j) {
        state.NodeText[j] = nodeFactorText(x[j]);
        nodeFactor[j] = factorText(x[j], state.NodeText[j]);
        allFactorBytes += nodeFactor[j].size();
    }
    TextArray factors;
    for (int i = 0; i < n; ++i) {
        factors[i].reserve(allFactorBytes);
        for (int j = n - 1; j >= 0; --j)
            if (j != i)
                factors[i] += nodeFactor[j];
    }

    const std::string text = Mnogochlen(state.CoefNum, state.CoefDen, factors, n - 1, absNum);
    outcome.heading = messages::kLagrangeHeading;
    outcome.polynomialShown = true;
    outcome.memoLines = Perenos(text);
}

}  // namespace tabulon
