/*
 * Keeps a grid's cells in a map of non-empty texts by (column, row); reading an absent cell gives
 * one shared empty string.
 */
#include "grid_model.h"

namespace weightcalc {

const std::string& GridModel::cell(int col, int row) const
{
    static const std::string empty;
    const auto it = m_cells.find({col, row});
    return it == m_cells.end() ? empty : it->second;
}

void GridModel::setCell(int col, int row, std::string text)
{
    // Writing "" removes the cell, so the map never holds an empty text.
    if (text.empty())
        m_cells.erase({col, row});
    else
        m_cells[{col, row}] = std::move(text);
}

std::vector<std::string> GridModel::rowTexts(int row) const
{
    std::vector<std::string> texts;
    for (int col = 0; col < m_colCount; ++col)
        texts.push_back(cell(col, row));
    return texts;
}

}  // namespace weightcalc
