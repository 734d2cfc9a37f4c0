#include "core/workbench/compute.h"

#include "core/forms/display.h"
#include "core/forms/forms.h"
#include "core/workbench/messages.h"
#include "core/functions/test_functions.h"

#include <errors/errors.h>
#include <numtext/numtext.h>

namespace tabulon {

namespace {

void stopWithMessage(ComputeOutcome& outcome, std::string message)
{
    outcome.stop = ComputeOutcome::Stop::Message;
    outcome.message = std::move(message);
}

// Writes the text of a cell back with its first "." made the decimal comma.
void commaInCell(TextGrid& nodes, int col, int row)
{
    const std::string text = nodes.cell(col, row);
    if (text.find('.') != std::string::npos)
        nodes.setCell(col, row, numtext::firstDotToComma(text));
}

// Every node has its abscissa (and, for a typed table, its value); the
// columns checked so far get the decimal comma.
bool nodeTableComplete(const WorkbenchState& state, TextGrid& nodes)
{
    for (int col = 1; col <= state.PointCount; ++col) {
        if (state.TableTask) {
            if (nodes.cell(col, 0).empty() || nodes.cell(col, 1).empty())
                return false;
            commaInCell(nodes, col, 0);
            commaInCell(nodes, col, 1);
        } else if (state.FunctionTask) {
            if (nodes.cell(col, 0).empty())
                return false;
            commaInCell(nodes, col, 0);
        }
    }
    return true;
}

// Each pair is read afresh from its texts, so 1 and 1,0 are equal.
bool abscissasDistinct(int n, const TextGrid& nodes)
{
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (numtext::readExtended(nodes.cell(i + 1, 0)) == numtext::readExtended(nodes.cell(j + 1, 0)))
                return false;
    return true;
}

// The test function's values at the nodes, kept and shown in the value row.
// Returns the first node outside the function's domain, or -1.
int computeFunctionValues(WorkbenchState& state, TextGrid& nodes)
{
    const int k = state.FormulaIndex;
    const int n = state.PointCount;
    for (int i = 0; i < n; ++i)
        if (!definedAt(k, state.NodeX[i], DomainTest::Extended))
            return i;

    nodes.setRowCount(2);
    nodes.setCell(0, 1, messages::kFunctionValueRow);
    for (int col = 1; col <= n; ++col)
        nodes.setCell(col, 1, "");
    ExtendedArray& values = state.valuesOf(k);
    for (int i = 0; i < n; ++i)
        values[i] = testFunction(k, static_cast<double>(state.NodeX[i]));
    Okruglenie(values, n, nodes);
    return -1;
}

// The memo's lines hold a polynomial to evaluate: not an empty text, and
// no value that overflowed the arithmetic (shown as INF or NAN).  A form
// whose nodes or coefficients lie beyond the doubles shows such a text.
bool holdsPolynomial(const std::vector<std::string>& memoLines)
{
    bool empty = true;
    for (const std::string& line : memoLines) {
        if (line.find("INF") != std::string::npos || line.find("NAN") != std::string::npos)
            return false;
        empty = empty && line.empty();
    }
    return !empty;
}

void runChecksAndForm(WorkbenchState& state, WorkbenchGrids& grids, ComputeOutcome& outcome)
{
    const int n = state.PointCount;
    TextGrid& nodes = grids.nodes;

    if (!nodeTableComplete(state, nodes))
        return stopWithMessage(outcome, messages::kNotAllData);
    if (!abscissasDistinct(n, nodes))
        return stopWithMessage(outcome, messages::kEqualAbscissas);
    for (int i = 0; i < n; ++i)
        state.NodeX[i] = numtext::readExtended(nodes.cell(i + 1, 0));

    if (state.testFunctionChosen()) {
        const int rejected = computeFunctionValues(state, nodes);
        if (rejected >= 0) {
            outcome.stop = ComputeOutcome::Stop::DomainWindow;
            outcome.domainNode = rejected;
            return;
        }
    }

    platform::invariant(state.selectedForms() <= 1, "at most one form is selected");
    if (state.LagrangeMode)
        buildLagrange(state, nodes, outcome);
    else if (state.PowersMode)
        buildPowers(state, nodes, outcome);
    else if (state.NewtonMode)
        buildNewton(state, grids, outcome);
}

}  // namespace

ComputeOutcome computeCommand(WorkbenchState& state, WorkbenchGrids& grids)
{
    ComputeOutcome outcome;
    // The checks and the forms index the node arrays by the count: a count
    // the count window refused is refused here again, before anything changes.
    if (state.PointCount < kMinPoints || state.PointCount > kMaxPoints) {
        outcome.stop = ComputeOutcome::Stop::CountWindow;
        return outcome;
    }

    ++state.ComputeCount;
    state.DiffTableClicks = {0, 0};
    state.PolynomialShown = false;  // the window empties the memo
    try {
        runChecksAndForm(state, grids, outcome);
    } catch (const numtext::ConversionError& error) {
        stopWithMessage(outcome, error.what());
    }
    state.PolynomialShown = outcome.stop == ComputeOutcome::Stop::Finished && outcome.polynomialShown
                            && holdsPolynomial(outcome.memoLines);
    return outcome;
}

}  // namespace tabulon
