/*
 * Turns an interval and a node count typed as text into uniform or Chebyshev abscissa texts, and
 * remembers the interval behind them. The request overload reads and checks the fields, then the
 * numeric overload builds the nodes. noteGridWritten stores a successful result, and the held*
 * queries return it only while the table's abscissas still match.
 */
#include "core/nodes/node_grid.h"

#include "core/nodes/node_table_texts.h"
#include "core/workbench/workbench_state.h"

#include <numtext/numtext.h>

#include <cmath>
#include <numbers>

namespace tabulon {

namespace {

using namespace nodetexts;

GridGeneration refusal(std::string message, GridField field) { return {std::nullopt, std::move(message), field}; }

// A bound that is not a number becomes nullopt instead of an exception, so generateGrid can name
// the field.
std::optional<long double> readBound(const std::string& text)
{
    try {
        return numtext::readExtended(numtext::firstDotToComma(text));
    } catch (const numtext::ConversionError&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<long double> uniformNodes(long double a, long double b, int n)
{
    std::vector<long double> nodes;
    // There are n−1 steps, and the last node is b itself, so rounding cannot move the right end;
    // for example a=0, b=1, n=3 gives a step of 0.5 and nodes 0, 0.5, 1.
    const long double step = (b - a) / static_cast<long double>(n - 1);
    for (int i = 0; i < n - 1; ++i)
        nodes.push_back(a + static_cast<long double>(i) * step);
    nodes.push_back(b);
    return nodes;
}

std::vector<long double> chebyshevNodes(long double a, long double b, int n)
{
    std::vector<long double> nodes;
    const long double middle = (a + b) / 2;
    const long double half = (b - a) / 2;
    for (int i = 0; i < n; ++i) {
        // The angle runs from −(n−1)π/(2n) to (n−1)π/(2n), so the nodes increase and lie strictly
        // inside (a; b); for n=2 the angles are ∓π/4 and the nodes are middle ∓ 0.707·half.
        const long double angle = static_cast<long double>(2 * i - n + 1) * std::numbers::pi_v<long double>
                                  / static_cast<long double>(2 * n);
        nodes.push_back(middle + half * std::sin(angle));
    }
    return nodes;
}

GridGeneration generateGrid(const GridRequest& request)
{
    const auto a = readBound(request.from);
    if (!a)
        return refusal(tr(kFromNotNumber), GridField::From);
    const auto b = readBound(request.to);
    if (!b)
        return refusal(tr(kToNotNumber), GridField::To);
    int n = 0;
    try {
        n = numtext::readInt(request.count);
    } catch (const numtext::ConversionError&) {
        return refusal(tr(kCountNotInteger), GridField::Count);
    }
    if (n < kMinPoints || n > kMaxPoints)
        return refusal(tr(kCountOutOfRange), GridField::Count);
    if (!(*a < *b))
        return refusal(tr(kIntervalOrder), GridField::From);
    // Finite bounds can still give an infinite b − a, for example bounds near the opposite ends of
    // the long double range.
    if (!std::isfinite(*b - *a))
        return refusal(tr(kIntervalTooLong), GridField::From);
    return generateGrid(*a, *b, n, request.spacing);
}

GridGeneration generateGrid(long double a, long double b, int n, NodeSpacing spacing)
{
    const std::vector<long double> nodes = spacing == NodeSpacing::Uniform ? uniformNodes(a, b, n) : chebyshevNodes(a, b, n);
    NodeTable table;
    for (const long double x : nodes)
        table.abscissas.push_back(numtext::generalText(x));
    // Compute compares the abscissas as it reads them from their texts.
    for (int i = 1; i < n; ++i)
        if (numtext::readExtended(table.abscissas[i - 1]) == numtext::readExtended(table.abscissas[i]))
            return refusal(tr(kIntervalTooShort), GridField::From);
    return {table, {}, GridField::From, a, b, spacing};
}

void noteGridWritten(WorkbenchState& state, const GridGeneration& grid)
{
    // A refused generation leaves the remembered grid as it was.
    if (!grid.table)
        return;
    state.GridFrom = grid.from;
    state.GridTo = grid.to;
    state.GridChebyshev = grid.spacing == NodeSpacing::Chebyshev;
    state.GridAbscissas = grid.table->abscissas;
}

std::optional<std::pair<double, double>> heldGridInterval(const WorkbenchState& state, const TextGrid& nodes)
{
    const auto n = static_cast<int>(state.GridAbscissas.size());
    // The grid is held only while the count and every abscissa text equal what was written; value
    // cells are not compared.
    if (n == 0 || n != state.PointCount)
        return std::nullopt;
    for (int i = 0; i < n; ++i)
        if (nodes.cell(i + 1, 0) != state.GridAbscissas[static_cast<std::size_t>(i)])
            return std::nullopt;
    return std::pair{static_cast<double>(state.GridFrom), static_cast<double>(state.GridTo)};
}

GridGeneration heldGridWithCount(const WorkbenchState& state, int n)
{
    // This uses the remembered unrounded bounds and spacing whatever the table shows now, and it
    // can still refuse when n nodes read back equal.
    return generateGrid(state.GridFrom, state.GridTo, n,
                        state.GridChebyshev ? NodeSpacing::Chebyshev : NodeSpacing::Uniform);
}

std::optional<NodeSpacing> heldGridSpacing(const WorkbenchState& state, const TextGrid& nodes)
{
    if (!heldGridInterval(state, nodes))
        return std::nullopt;
    return state.GridChebyshev ? NodeSpacing::Chebyshev : NodeSpacing::Uniform;
}

}  // namespace tabulon
