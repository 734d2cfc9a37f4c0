// The Newton form of the interpolation polynomial: the nodes sorted, finite
// differences on an equally spaced grid (coefficients as exact fractions over
// k!·h^k where they reduce), divided differences otherwise (decimal
// coefficients), the difference table's texts and, for a test function on a
// small uniform grid, the extended table of the error estimate.
#include "core/forms/forms.h"

#include "core/tables/diff_tables.h"
#include "core/tables/extended_table.h"
#include "core/forms/fractions.h"
#include "core/workbench/messages.h"
#include "numtext/numtext.h"
#include "core/forms/poly_text.h"
#include "core/forms/wrapping.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tabulon {

namespace {

// Loads the nodes in the order of the node table, x_i into column 0 and y_i
// into column 1.  True when the Compute stopped: two abscissas, distinct in
// extended precision, meet as doubles.
bool loadNodesOrStop(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome)
{
    DoubleArray x{};
    DoubleArray y{};
    readFormInput(state, nodes, x, y);
    for (int i = 0; i < state.PointCount; ++i) {
        state.DiffTable[i][0] = x[i];
        state.DiffTable[i][1] = y[i];
    }
    return stopOnEqualNodes(x, state.PointCount, messages::kEqualNodes, outcome);
}

void sortByAbscissa(DoubleTable& table, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i; j >= 0; --j)
            if (table[j][0] > table[j + 1][0]) {
                std::swap(table[j][0], table[j + 1][0]);
                std::swap(table[j][1], table[j + 1][1]);
            }
}

// The steps between neighbouring abscissas, each taken from their texts in
// extended precision and rounded to double, must all be exactly equal.
bool isNonUniform(const std::vector<std::string>& abscissaTexts)
{
    // Each text is read once, when a step first needs it.
    std::vector<std::optional<long double>> values(abscissaTexts.size());
    const auto value = [&abscissaTexts, &values](std::size_t i) {
        if (!values[i])
            values[i] = numtext::readExtended(abscissaTexts[i]);
        return *values[i];
    };
    const auto step = [&value](std::size_t i) { return static_cast<double>(value(i + 1) - value(i)); };
    for (std::size_t l = 0; l + 2 < abscissaTexts.size(); ++l)
        if (step(l) != step(l + 1))
            return true;
    return false;
}

void formDifferences(DoubleTable& table, int n, bool nonUniform)
{
    for (int k = 1; k < n; ++k)
        for (int i = 0; i + k < n; ++i) {
            const long double delta = static_cast<long double>(table[i + 1][k]) - table[i][k];
            table[i][k + 1] = static_cast<double>(
                nonUniform ? delta / (static_cast<long double>(table[i + k][0]) - table[i][0]) : delta);
        }
}

// The polynomial text: the value at the first node, then the terms.
std::string polynomialText(const std::string& constantTerm, const std::string& terms)
{
    if (terms.empty())
        return constantTerm;
    return terms.front() == '-' ? constantTerm + terms : constantTerm + "+" + terms;
}

}  // namespace

void buildNewton(WorkbenchState& state, WorkbenchGrids& grids, ComputeOutcome& outcome)
{
    const int n = state.PointCount;
    auto& table = state.DiffTable;

    std::fill_n(state.CoefNum.begin(), n, 0.0);
    std::fill_n(state.CoefDen.begin(), n, 0.0);
    writeDiffHeadings(grids.differences, n - 1, n, 0);
    for (int i = 0; i < n; ++i)
        std::fill_n(table[i].begin(), n + 1, 0.0);

    if (loadNodesOrStop(state, grids.nodes, outcome))
        return;
    sortByAbscissa(table, n);

    // The node table is rewritten in sorted order; the values keep their texts
    // for the constant term.  Each is converted once: the difference table
    // shows the same numbers.
    TriangleDigits digits;
    std::vector<std::string> abscissaTexts(n);
    for (int i = 0; i < n; ++i) {
        digits.points[i] = numtext::numberDigits(table[i][0]);
        digits.values[i] = numtext::numberDigits(table[i][1]);
        abscissaTexts[i] = numtext::generalText(digits.points[i]);
        grids.nodes.setCell(i + 1, 0, abscissaTexts[i]);
        state.NodeText[i] = numtext::tableText(digits.values[i], numtext::kAllDecimals).view();
        grids.nodes.setCell(i + 1, 1, state.NodeText[i]);
    }
    const std::string constantTerm = state.NodeText[0];

    const bool nonUniform = isNonUniform(abscissaTexts);
    state.NonUniformGrid = nonUniform;
    // Compute has reset the toggle's click count, so the table reads as hidden.
    outcome.diffToggleFirstLine = messages::kShow;
    outcome.diffToggleCaption = diffToggleCaption(messages::kShow, nonUniform);
    if (nonUniform)
        outcome.estimate = ComputeOutcome::Estimate::Hidden;

    DoubleArray stepPowers{};  // D_k = k!·h^k
    if (!nonUniform) {
        const long double h = static_cast<long double>(table[1][0]) - table[0][0];
        state.NewtonStep = h;
        stepPowers[1] = static_cast<double>(h);
        for (int k = 2; k < n; ++k)
            stepPowers[k] = static_cast<double>(k * static_cast<long double>(stepPowers[k - 1]) * h);
    }

    sizeDiffGrid(grids.differences, n + 2, n + 1, n, state.TrianglesWritten[0]);
    formDifferences(table, n, nonUniform);
    const bool estimateOffered = !nonUniform && n <= kMaxEstimatePoints && state.testFunctionChosen();
    if (estimateOffered)
        outcome.estimate = ComputeOutcome::Estimate::Offered;
    writeDiffTriangle(grids.differences, table, n, &digits);

    DoubleArray coefAbs{};
    for (int k = 1; k < n; ++k) {
        const double c = table[0][k + 1];
        // Divided differences are decimals; a finite difference over
        // D_k = k!·h^k is an exact fraction where it reduces, otherwise the
        // quotient formed in extended precision.  Zero: the term is absent.
        Coefficient coefficient;
        if (nonUniform)
            coefficient = normaliseSigns({c, 1, 0});
        else if (c != 0)
            coefficient = reducedCoefficient(c, stepPowers[k], QuotientPrecision::Extended, &digits.firstRow[k + 1]);
        state.CoefNum[k - 1] = coefficient.num;
        state.CoefDen[k - 1] = coefficient.den;
        coefAbs[k - 1] = coefficient.abs;
    }

    TextArray products{};  // products[k] = (x - x_0)...(x - x_k)
    for (int i = 0; i < n; ++i) {
        state.NodeText[i] = nodeFactorText(abscissaTexts[i]);
        if (i <= n - 2)
            products[i] = (i > 0 ? products[i - 1] : std::string()) + factorText(table[i][0], state.NodeText[i]);
    }
    const std::string terms = Mnogochlen(state.CoefNum, state.CoefDen, products, n - 2, coefAbs);

    outcome.polynomialShown = true;
    outcome.memoLines = Perenos(polynomialText(constantTerm, terms));
    outcome.diffToggleShown = true;

    if (estimateOffered) {
        buildExtendedTable(state, grids.extended);
        outcome.extendedTableBuilt = true;
    }
}

}  // namespace tabulon
