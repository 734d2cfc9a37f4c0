// The difference tables as texts in a grid: headings and row labels, the
// size, the texts of the triangle of differences and the column width they
// leave, and the caption of the table's toggle.  The Newton form fills its
// difference table with these, the extended table of finite differences
// uses the same rules.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <string>

namespace tabulon {

// The three-line caption of the difference table's toggle ("\r" between lines).
std::string diffToggleCaption(const std::string& firstLine, bool nonUniformGrid);

// The text of one entry: the general number text; an exponent in the
// coefficient exponent form; otherwise a value that is not whole cut to 12
// digits after the comma.
std::string diffCellText(double value);

// The column width set before an entry is written: 64 pixels for a whole
// number whose text does not hold both "^" and ",", otherwise 8 pixels per
// character of the widest text of the table.
int diffColumnWidth(double value, const std::string& text, int widestText);

// Row 0: "i", "Xi", "F(Xi)", "D1Yi" .. "D<highestOrder>Yi"; column 0, rows
// 1..rows: the labels firstLabel, firstLabel+1, ...
void writeDiffHeadings(TextGrid& grid, int highestOrder, int rows, int firstLabel);

// Sets the grid's size and empties its cells from column 2 and row 2 on, so
// that nothing of an earlier, larger table shows below the new triangle.
void sizeDiffGrid(TextGrid& grid, int cols, int rows);

// The texts of a triangular table of `points` points: table[i][0] the
// points, table[i][1] the values, table[i][m] (2 <= m <= points, i <= points-m)
// the differences of order m-1.  Entry i of column m goes to cell [m+1, i+1],
// column by column from the left, each column from the top.  The column
// width is the one the last entry sets (diffColumnWidth), as if each entry
// set it before being written; entries beyond the grid's last column are not
// written but count for the width.
void writeDiffTriangle(TextGrid& grid, const DoubleTable& table, int points);

}  // namespace tabulon
