// A grid of text cells addressed [column, row], as the workbench's tables
// are.  The windows implement it on their string grids; the command-line
// program and the tests use MemoryGrid.  The core writes cells through this
// interface, so whatever a command has written stays written even when the
// command stops half-way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

class TextGrid {
public:
    virtual ~TextGrid() = default;
    virtual std::string cell(int col, int row) const = 0;
    // A cell outside the grid's current size keeps its text for when the
    // grid grows; reading it while outside gives "".
    virtual void setCell(int col, int row, std::string_view text) = 0;
    virtual int colCount() const = 0;
    virtual void setColCount(int count) = 0;
    virtual int rowCount() const = 0;
    virtual void setRowCount(int count) = 0;
    virtual int defaultColWidth() const = 0;
    // The one width of every column.
    virtual void setDefaultColWidth(int pixels) = 0;
};

// A TextGrid in memory.  Cells keep their texts when the grid shrinks and
// grows again, as the window's grids do.
class MemoryGrid : public TextGrid {
public:
    MemoryGrid(int cols, int rows, int defaultColWidth = 64);

    std::string cell(int col, int row) const override;  // "" outside the size
    void setCell(int col, int row, std::string_view text) override;
    int colCount() const override { return m_cols; }
    void setColCount(int count) override;
    int rowCount() const override { return m_rows; }
    void setRowCount(int count) override;
    int defaultColWidth() const override { return m_width; }
    void setDefaultColWidth(int pixels) override { m_width = pixels; }

private:
    std::string& at(int col, int row);
    int m_cols;
    int m_rows;
    int m_width;
    std::vector<std::vector<std::string>> m_cells;  // [col][row], never shrinks
};

}  // namespace tabulon
