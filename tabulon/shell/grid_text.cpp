/*
 * Lets the core's TextGrid write a real window grid by forwarding each call to a
 * platform::StringGrid, converting between std::string and QString. The one addition is in
 * setRowCount, which lowers row 1 again whenever a height was given.
 */
#include "grid_text.h"

#include <qt/string_grid.h>

namespace tabulon::shell {

GridText::GridText(platform::StringGrid* grid, std::optional<int> secondRowHeight)
    : m_grid(grid), m_secondRowHeight(secondRowHeight)
{
}

std::string GridText::cell(int col, int row) const { return m_grid->cell(col, row).toStdString(); }

void GridText::setCell(int col, int row, const std::string& text)
{
    m_grid->setCell(col, row, QString::fromStdString(text));
}

int GridText::colCount() const { return m_grid->colCount(); }

void GridText::setColCount(int count) { m_grid->setColCount(count); }

int GridText::rowCount() const { return m_grid->rowCount(); }

void GridText::setRowCount(int count)
{
    m_grid->setRowCount(count);
    // Row 1 exists only with two or more rows; its height is set again after every count change.
    if (m_secondRowHeight && count > 1)
        m_grid->setRowHeight(1, *m_secondRowHeight);
}

int GridText::defaultColWidth() const { return m_grid->defaultColWidth(); }

void GridText::setDefaultColWidth(int pixels) { m_grid->setDefaultColWidth(pixels); }

}  // namespace tabulon::shell
