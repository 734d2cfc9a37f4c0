#include "core/tables/diff_tables.h"

#include "core/forms/display.h"
#include "core/workbench/messages.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tabulon {

namespace {

constexpr int kNarrowColumn = 64;
constexpr int kPixelsPerCharacter = 8;

bool isWhole(double value) { return std::trunc(value) == value; }

bool contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// A triangle of `points` points holds rows 1..points of its columns 1 and 2
// (the points and the values), then one row fewer in each next column.
int triangleRows(int points, int col) { return col <= 2 ? points : points - col + 2; }

}  // namespace

std::string diffToggleCaption(const std::string& firstLine, bool nonUniformGrid)
{
    return firstLine + "\r" + (nonUniformGrid ? messages::kDividedDifferencesLine : messages::kFiniteDifferencesLine) + "\r"
           + messages::kDifferencesLine;
}

int diffColumnWidth(double value, std::string_view text, int widestText)
{
    const bool powerWithComma = contains(text, '^') && contains(text, ',');
    return isWhole(value) && !powerWithComma ? kNarrowColumn : widestText * kPixelsPerCharacter;
}

void writeDiffHeadings(TextGrid& grid, int highestOrder, int rows, int firstLabel)
{
    char text[16];
    grid.setCell(0, 0, "i");
    for (int r = 1; r <= rows; ++r)
        grid.setCell(0, r, std::string_view(text, std::to_chars(text, text + sizeof text, firstLabel + r - 1).ptr));
    grid.setCell(1, 0, "Xi");
    grid.setCell(2, 0, "F(Xi)");
    text[0] = 'D';
    for (int order = 1; order <= highestOrder; ++order) {
        char* const end = std::to_chars(text + 1, text + sizeof text - 2, order).ptr;
        std::memcpy(end, "Yi", 2);
        grid.setCell(order + 2, 0, std::string_view(text, end + 2));
    }
}

void sizeDiffGrid(TextGrid& grid, int cols, int rows, int points, int& written)
{
    grid.setRowCount(rows);
    grid.setColCount(cols);
    // Triangles of fewer points lie inside those of more, so only cells of
    // the largest one written can hold text; the new triangle writes its own.
    const int lastCol = std::min(cols - 1, written + 1);
    for (int c = 2; c <= lastCol; ++c) {
        const int lastRow = std::min(rows - 1, triangleRows(written, c));
        for (int r = std::max(2, triangleRows(points, c) + 1); r <= lastRow; ++r)
            grid.setCell(c, r, "");
    }
    // Cells beyond the new size keep their texts for when the grid grows.
    const bool allInside = written + 1 <= cols - 1 && written <= rows - 1;
    written = allInside ? points : std::max(written, points);
}

void writeDiffTriangle(TextGrid& grid, const DoubleTable& table, int points, TriangleDigits* digits)
{
    // Each entry would set the width before it is written, but only the
    // last one's stays: it is set once, at the end (a window grid resizes
    // every column for it), with the widest text of all.
    const int lastCol = grid.colCount() - 1;
    std::size_t widest = 0;
    for (int m = 0; m <= points; ++m) {
        const int count = m < 2 ? points : points - m + 1;
        for (int i = 0; i < count; ++i) {
            // Made in place: the digits and the text are copied nowhere.
            const bool given = digits && m < 2;
            const numtext::NumberDigits converted = given ? numtext::NumberDigits{} : numtext::numberDigits(table[i][m]);
            const numtext::NumberDigits& entry = !given ? converted : m == 0 ? digits->points[i] : digits->values[i];
            if (digits && i == 0)
                digits->firstRow[m] = entry;
            const numtext::NumberText text = displayText(entry);
            widest = std::max(widest, text.characters);
            if (m + 1 <= lastCol)
                grid.setCell(m + 1, i + 1, text.view());
            if (m == points)
                grid.setDefaultColWidth(diffColumnWidth(table[0][points], text.view(), static_cast<int>(widest)));
        }
    }
}

}  // namespace tabulon
