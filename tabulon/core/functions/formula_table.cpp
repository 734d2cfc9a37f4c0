/*
 * Snapshots the node table's abscissa and value rows when a formula's values are written, and
 * later returns that formula only while the table still holds that snapshot text for text.
 */
#include "core/functions/formula_table.h"

namespace tabulon {

void noteFormulaWritten(WorkbenchState& state, const std::string& formula, const TextGrid& nodes)
{
    state.TypedFormula = formula;
    state.TypedFormulaAbscissas.clear();
    state.TypedFormulaValues.clear();
    // Nodes sit in columns 1..PointCount; the copy also stops at the grid's last column.
    for (int i = 1; i <= state.PointCount && i < nodes.colCount(); ++i) {
        state.TypedFormulaAbscissas.push_back(nodes.cell(i, 0));
        state.TypedFormulaValues.push_back(nodes.cell(i, 1));
    }
}

std::optional<std::string> heldFormula(const WorkbenchState& state, const TextGrid& nodes)
{
    const auto n = static_cast<int>(state.TypedFormulaAbscissas.size());
    // A snapshot cut short by a narrower grid has fewer than PointCount entries, so it never
    // matches.
    if (!state.TableTask || state.TypedFormula.empty() || n == 0 || n != state.PointCount || n >= nodes.colCount())
        return std::nullopt;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (nodes.cell(i + 1, 0) != state.TypedFormulaAbscissas[at] ||
            nodes.cell(i + 1, 1) != state.TypedFormulaValues[at])
            return std::nullopt;
    }
    return state.TypedFormula;
}

}  // namespace tabulon
