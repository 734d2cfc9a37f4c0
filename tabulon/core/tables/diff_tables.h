// The difference tables as texts in a grid: headings and row labels, the
// size, the texts of the triangle of differences and the column width they
// leave, and the caption of the table's toggle.  The Newton form fills its
// difference table with these, the extended table of finite differences
// uses the same rules.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <numtext/numtext.h>

#include <array>
#include <string>
#include <string_view>

namespace tabulon {

// The three-line caption of the difference table's toggle ("\r" between lines).
std::string diffToggleCaption(const std::string& firstLine, bool nonUniformGrid);

// The column width set before an entry is written: 64 pixels for a whole
// number whose text does not hold both "^" and ",", otherwise 8 pixels per
// character of the widest text of the table.
int diffColumnWidth(double value, std::string_view text, int widestText);

// Row 0: "i", "Xi", "F(Xi)", "D1Yi" .. "D<highestOrder>Yi"; column 0, rows
// 1..rows: the labels firstLabel, firstLabel+1, ...
void writeDiffHeadings(TextGrid& grid, int highestOrder, int rows, int firstLabel);

// Sets the grid's size for a triangle of `points` points and empties what
// an earlier, larger triangle left from column 2 and row 2 on, so that
// nothing of it shows below the new triangle.  `written` is the number of
// points of the largest triangle whose cells the grid may still hold (0 for
// none); it is brought up to date.  Only those cells are touched: a Compute
// that writes the same table again empties nothing.
void sizeDiffGrid(TextGrid& grid, int cols, int rows, int points, int& written);

// The texts of a triangular table of `points` points: table[i][0] the
// points, table[i][1] the values, table[i][m] (2 <= m <= points, i <= points-m)
// the differences of order m-1, each in the display form of table values.
// Entry i of column m goes to cell [m+1, i+1],
// column by column from the left, each column from the top.  The column
// width is the one the last entry sets (diffColumnWidth), as if each entry
// set it before being written; entries beyond the grid's last column are not
// written but count for the width.
//
// `digits`, when given, spares conversions to a caller that shows entries
// elsewhere too: the points' and the values' digits come from it (the
// caller has made them from the same table), and the digits of the first
// row are left in it.
struct TriangleDigits {
    std::array<numtext::NumberDigits, kArraySize> points;
    std::array<numtext::NumberDigits, kArraySize> values;
    std::array<numtext::NumberDigits, kArraySize> firstRow;  // [m]: of table[0][m]
};
void writeDiffTriangle(TextGrid& grid, const DoubleTable& table, int points, TriangleDigits* digits = nullptr);

}  // namespace tabulon
