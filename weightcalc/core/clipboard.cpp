/*
 * Turns the calculator's weights into clipboard text, and turns a pasted block of text into typed
 * value cells; both follow numtext's text rules, and neither uses the window.
 */
#include "clipboard.h"

#include "messages.h"

#include "numtext/cell_block.h"
#include "numtext/numtext.h"

#include <text/fill.h>

#include <algorithm>

namespace weightcalc {

namespace {

using platform::fill;

// A value as "Вычислить значение ИМЛ" reads it.
bool isValue(std::string_view text)
{
    // A cell counts as a value when readExtended accepts it after its first point becomes a comma,
    // as "Вычислить значение ИМЛ" reads a cell; a ConversionError means it is no value.
    try {
        numtext::readExtended(numtext::firstDotToComma(text));
        return true;
    } catch (const numtext::ConversionError&) {
        return false;
    }
}

}  // namespace

std::optional<std::string> weightsText(const Calculator& calculator)
{
    const GridModel& grid = calculator.screen().StringGrid1;
    if (!calculator.state().weightsComputed || grid.cell(0, 1).empty())
        return std::nullopt;
    std::vector<std::string> texts;
    // After a successful press the column count is n+1, so the loop covers W_0..W_n with their
    // full values instead of the cut grid texts.
    for (int i = 0; i < grid.colCount(); ++i)
        texts.push_back(numtext::generalText(calculator.state().LagrangeWeights[static_cast<std::size_t>(i)]));
    return numtext::tabSeparated({texts});
}

std::optional<std::string> pasteValues(Calculator& calculator, int currentCol, std::string_view text)
{
    const numtext::BlockReading reading = numtext::readPastedBlock(text, isValue);
    if (reading.problem)
        return numtext::blockProblemMessage(*reading.problem);
    const auto& rows = reading.block.rows;
    if (rows.empty())
        return messages::tr(messages::kPasteNoValues);
    std::vector<std::string> values;
    if (rows.size() == 1) {
        values = rows.front().cells;
    } else {
        for (const auto& row : rows) {
            if (row.cells.size() != 1)
                return messages::tr(messages::kPasteNotOneLine);
            values.push_back(row.cells.front());
        }
    }

    const int cells = calculator.screen().StringGrid2.colCount();
    const int count = static_cast<int>(values.size());
    // When there is one value per cell they fill the grid from column 0; otherwise they start at
    // the current column, clamped to 0..cells. With 7 cells, column 3 and 5 values, 3 + 5 > 7 is
    // refused, filled with 5 and 4.
    const int first = count == cells ? 0 : std::clamp(currentCol, 0, cells);
    if (first + count > cells)
        return fill(messages::tr(messages::kPasteTooMany), {std::to_string(count), std::to_string(cells - first)});
    // This is reached only when every value fits, so a refused paste has changed no cell.
    for (int i = 0; i < count; ++i)
        calculator.typeValue(first + i, values[static_cast<std::size_t>(i)]);
    return std::nullopt;
}

}  // namespace weightcalc
