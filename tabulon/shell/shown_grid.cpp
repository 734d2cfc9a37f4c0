/*
 * Copies a TextGrid into a platform string grid, changing only the dimensions, column width and
 * cells that differ.
 */
#include "shown_grid.h"

#include <qt/string_grid.h>

namespace tabulon::shell {

void showGrid(platform::StringGrid* grid, const TextGrid& shown, std::optional<int> secondRowHeight)
{
    if (grid->colCount() != shown.colCount())
        grid->setColCount(shown.colCount());
    if (grid->rowCount() != shown.rowCount()) {
        grid->setRowCount(shown.rowCount());
        // Set only after a row count change and only when a row 1 exists; otherwise the height
        // already set stays.
        if (secondRowHeight && shown.rowCount() > 1)
            grid->setRowHeight(1, *secondRowHeight);
    }
    if (grid->defaultColWidth() != shown.defaultColWidth())
        grid->setDefaultColWidth(shown.defaultColWidth());
    for (int row = 0; row < shown.rowCount(); ++row)
        for (int col = 0; col < shown.colCount(); ++col) {
            const QString text = QString::fromStdString(shown.cell(col, row));
            if (grid->cell(col, row) != text)
                grid->setCell(col, row, text);
        }
}

}  // namespace tabulon::shell
