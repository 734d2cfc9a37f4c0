// The workbench's grids as the core sees them: a string grid of the window
// behind the core's TextGrid, so that the core writes the real grid.
#pragma once

#include "core/nodes/text_grid.h"

#include <optional>

namespace platform {
class StringGrid;
}

namespace tabulon::shell {

class GridText : public TextGrid {
public:
    // secondRowHeight: a row 1 lower than the others, kept whenever the row
    // count changes (the node table's value row).
    explicit GridText(platform::StringGrid* grid, std::optional<int> secondRowHeight = std::nullopt);

    std::string cell(int col, int row) const override;
    void setCell(int col, int row, const std::string& text) override;
    int colCount() const override;
    void setColCount(int count) override;
    int rowCount() const override;
    void setRowCount(int count) override;
    int defaultColWidth() const override;
    void setDefaultColWidth(int pixels) override;

private:
    platform::StringGrid* m_grid;
    std::optional<int> m_secondRowHeight;
};

}  // namespace tabulon::shell
