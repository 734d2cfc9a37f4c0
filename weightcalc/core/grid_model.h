// What a string grid of the calculator window shows: two rows of text cells
// addressed [column, row], a column count, one width for all columns and
// whether the grid is shown.  Cells beyond the column count keep their texts
// and show again when the grid grows, as the window's grids do.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace weightcalc {

class GridModel {
public:
    GridModel(int colCount, bool visible) : m_colCount(colCount), m_visible(visible) {}

    int colCount() const { return m_colCount; }
    void setColCount(int count) { m_colCount = count; }

    // "" for a cell never written.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);
    // The cells of one row within the column count.
    std::vector<std::string> rowTexts(int row) const;

    int defaultColWidth() const { return m_defaultColWidth; }
    void setDefaultColWidth(int pixels) { m_defaultColWidth = pixels; }

    bool visible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

private:
    int m_colCount;
    int m_defaultColWidth = 64;
    bool m_visible;
    std::map<std::pair<int, int>, std::string> m_cells;  // by (column, row)
};

}  // namespace weightcalc
