#include "core/workbench/node_drag.h"

#include "core/functions/formula.h"
#include "core/functions/formula_table.h"
#include "core/functions/pole_search.h"
#include "core/functions/test_functions.h"
#include "core/nodes/node_entry.h"
#include "core/workbench/compute.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tabulon {

namespace {

std::optional<long double> abscissaOf(const std::string& text)
{
    try {
        return numtext::readExtended(numtext::firstDotToComma(text));
    } catch (const numtext::ConversionError&) {
        return std::nullopt;
    }
}

// f's value text at the abscissa text x, from the held formula.
std::optional<std::string> formulaValueText(const std::string& formula, const std::string& x)
{
    const FormulaReading reading = readFormula(formula);
    if (!reading.formula)
        return std::nullopt;
    try {
        const FormulaValues values = formulaValues(*reading.formula, {x});
        if (values.texts)
            return values.texts->front();
    } catch (const numtext::ConversionError&) {
    }
    return std::nullopt;
}

// The value text a move writes: the formula's at the new abscissa while the
// table holds a formula's values, else the move's own.
std::optional<std::string> movedValue(const WorkbenchState& state, const TextGrid& nodes, const NodeMove& move)
{
    if (move.x)
        if (const std::optional<std::string> formula = heldFormula(state, nodes))
            return formulaValueText(*formula, *move.x);
    return move.y;
}

// A node walks from its own place to a new one through this many steps at
// most, each checked for a value of f.
constexpr long kMostWalkedSteps = 4096;

// f has a value all the way from `from` to `to`: at every step of `step`
// between them and with no pole between two steps, so that a dragged node
// stops before a pole or a gap of f's domain instead of jumping over it.
bool reachable(const WorkbenchState& state, const std::optional<std::string>& formula, long double from,
               long double to, double step)
{
    const long double low = std::min(from, to);
    const long double high = std::max(from, to);
    const long steps = static_cast<long>(std::clamp<long double>(std::ceil((high - low) / step), 1, kMostWalkedSteps));
    if (formula) {
        const FormulaReading reading = readFormula(*formula);
        if (!reading.formula)
            return false;
        const Formula& f = *reading.formula;
        const ValueAt value = [&f](double x) {
            const FormulaValue v = f.at(x);
            return v.kind == FormulaValue::Kind::Number ? v.value : std::numeric_limits<double>::quiet_NaN();
        };
        std::vector<double> x;
        std::vector<double> fx;
        for (long i = 0; i <= steps; ++i) {
            x.push_back(static_cast<double>(low + (high - low) * i / steps));
            fx.push_back(value(x.back()));
            if (std::isnan(fx.back()))
                return false;
        }
        return polesAmongSamples(value, x, fx).empty();
    }
    if (!(state.FunctionTask && state.testFunctionChosen()))
        return true;
    const int k = state.FormulaIndex;
    if (polesIn(k, static_cast<double>(low), static_cast<double>(high)).count > 0)
        return false;
    for (long i = 0; i <= steps; ++i)
        if (!definedAt(k, low + (high - low) * i / steps, DomainTest::Extended))
            return false;
    return true;
}

}  // namespace

double dragStep(double viewFrom, double viewTo)
{
    const double raw = (viewTo - viewFrom) / 100;
    if (!(raw > 0) || !std::isfinite(raw))
        return 0;
    // A width of 0,1 may come as 0,0999…: the power of ten is taken with a
    // margin, so it is 0,001 and not 0,0001.
    const double power = std::pow(10.0, std::floor(std::log10(raw) + 1e-9));
    for (const double m : {5.0, 2.0})
        if (m * power <= raw * (1 + 1e-9))
            return m * power;
    return power;
}

std::optional<std::string> draggedAbscissa(const WorkbenchState& state, const TextGrid& nodes, int i, double x,
                                           double step)
{
    const int n = state.PointCount;
    if (i < 0 || i >= n || !(step > 0))
        return std::nullopt;
    const double snapped = std::round(x / step) * step;
    if (!std::isfinite(snapped))
        return std::nullopt;
    const std::string text = numtext::generalText(static_cast<long double>(snapped));
    const std::optional<long double> own = abscissaOf(nodes.cell(i + 1, 0));
    const long double place = numtext::readExtended(text);
    if (!own)
        return std::nullopt;
    // The nearest abscissas below and above the node's own stay beyond it.
    for (int j = 0; j < n; ++j) {
        if (j == i)
            continue;
        const std::optional<long double> other = abscissaOf(nodes.cell(j + 1, 0));
        if (!other)
            continue;
        if ((*other < *own && place <= *other) || (*other > *own && place >= *other) || *other == *own)
            return std::nullopt;
    }
    if (state.FunctionTask && state.testFunctionChosen() && !definedAt(state.FormulaIndex, place, DomainTest::Extended))
        return std::nullopt;
    const std::optional<std::string> formula = heldFormula(state, nodes);
    if (formula && !formulaValueText(*formula, text))
        return std::nullopt;
    if (!reachable(state, formula, *own, place, step))
        return std::nullopt;
    return text;
}

std::string draggedValue(double y, double step)
{
    const double snapped = step > 0 ? std::round(y / step) * step : y;
    return numtext::generalText(static_cast<long double>(snapped));
}

MovedWorkbench movedCopy(const Workbench& workbench, const NodeMove& move)
{
    MovedWorkbench moved{workbench.state(), workbench.screen().nodes, false};
    const std::optional<std::string> formula = heldFormula(moved.state, moved.nodes);
    const std::optional<std::string> y = movedValue(moved.state, moved.nodes, move);
    startNodeEdit(moved.state);
    const int col = move.node + 1;
    if (move.x) {
        moved.nodes.setCell(col, 0, *move.x);
        previewFunctionValue(moved.state, moved.nodes, col);
    }
    if (y) {
        moved.nodes.setCell(col, 1, *y);
        previewFunctionValue(moved.state, moved.nodes, col);
    }
    // The formula still gives the values, as the drop will note: the plot
    // of the drag draws f and its error as the plot after the drop does.
    if (formula)
        noteFormulaWritten(moved.state, *formula, moved.nodes);
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};
    WorkbenchGrids grids{moved.nodes, differences, extended};
    const ComputeOutcome outcome = computeCommand(moved.state, grids);
    moved.polynomialShown = outcome.stop == ComputeOutcome::Stop::Finished && outcome.polynomialShown;
    return moved;
}

void dropNode(Workbench& workbench, const NodeMove& move)
{
    const std::optional<std::string> formula = heldFormula(workbench.state(), workbench.screen().nodes);
    const std::optional<std::string> y = movedValue(workbench.state(), workbench.screen().nodes, move);
    workbench.asOneChange([&] {
        if (move.x)
            workbench.setNode(move.node, *move.x);
        if (y)
            workbench.setNodeValue(move.node, *y);
        if (formula)
            workbench.noteTypedFormula(*formula);
        workbench.compute();
    });
}

}  // namespace tabulon
