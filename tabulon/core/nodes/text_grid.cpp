/*
 * MemoryGrid keeps texts in column-major vectors that only grow, apart from its declared column
 * and row counts. Shrinking the size therefore hides cells without losing them.
 */
#include "core/nodes/text_grid.h"

namespace tabulon {

MemoryGrid::MemoryGrid(int cols, int rows, int defaultColWidth)
    : m_cols(cols), m_rows(rows), m_width(defaultColWidth)
{
}

std::string& MemoryGrid::at(int col, int row)
{
    // Storage grows on demand, so a write past the declared size is kept.
    if (static_cast<int>(m_cells.size()) <= col)
        m_cells.resize(col + 1);
    auto& column = m_cells[col];
    if (static_cast<int>(column.size()) <= row)
        column.resize(row + 1);
    return column[row];
}

std::string MemoryGrid::cell(int col, int row) const
{
    // The declared size is checked first, so a hidden cell reads as "".
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return {};
    if (col >= static_cast<int>(m_cells.size()) || row >= static_cast<int>(m_cells[col].size()))
        return {};
    return m_cells[col][row];
}

void MemoryGrid::setCell(int col, int row, std::string_view text)
{
    if (col < 0 || row < 0)
        return;
    at(col, row) = text;
}

void MemoryGrid::setColCount(int count) { m_cols = count; }

void MemoryGrid::setRowCount(int count) { m_rows = count; }

}  // namespace tabulon
