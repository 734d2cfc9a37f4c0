#include "core/workbench/compute.h"

#include "core/forms/display.h"
#include "core/forms/forms.h"
#include "core/workbench/messages.h"
#include "core/functions/test_functions.h"

#include <errors/errors.h>
#include <numtext/numtext.h>

#include <algorithm>
#include <optional>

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

// Reads the abscissas from their texts (so 1 and 1,0 are equal); nothing
// when two are equal.  Each text is read once, in node order.  The first
// node is compared with each node as soon as that node is read, the other
// pairs once all are read: a text that does not read is reported unless a
// node before it equals the first.
std::optional<ExtendedArray> distinctAbscissas(int n, const TextGrid& nodes)
{
    ExtendedArray x{};
    x[0] = numtext::readExtended(nodes.cell(1, 0));
    for (int j = 1; j < n; ++j) {
        x[j] = numtext::readExtended(nodes.cell(j + 1, 0));
        if (x[0] == x[j])
            return std::nullopt;
    }
    for (int i = 1; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j)
            if (x[i] == x[j])
                return std::nullopt;
    return x;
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
        return stopWithMessage(outcome, messages::tr(messages::kNotAllData));
    const std::optional<ExtendedArray> abscissas = distinctAbscissas(n, nodes);
    if (!abscissas)
        return stopWithMessage(outcome, messages::tr(messages::kEqualAbscissas));
    std::copy_n(abscissas->begin(), n, state.NodeX.begin());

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
