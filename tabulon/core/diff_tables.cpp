/*
 * Formats the difference table for a text grid. sizeDiffGrid sets the grid's size and clears its
 * inner cells, and writeDiffHeadings labels row 0 and column 0. writeDiffTriangle fills in the
 * triangle of a DoubleTable, using diffCellText for each cell and diffColumnWidth for the width.
 */
#include "diff_tables.h"

#include "messages.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tabulon {

namespace {

constexpr std::size_t kKeptDecimals = 12;
constexpr int kNarrowColumn = 64;
constexpr int kPixelsPerCharacter = 8;

bool isWhole(double value) { return std::trunc(value) == value; }

bool contains(const std::string& text, char c) { return text.find(c) != std::string::npos; }

}  // namespace

std::string diffToggleCaption(const std::string& firstLine, bool nonUniformGrid)
{
    return firstLine + "\r" + (nonUniformGrid ? messages::kDividedDifferencesLine : messages::kFiniteDifferencesLine) + "\r"
           + messages::kDifferencesLine;
}

std::string diffCellText(double value)
{
    const std::string text = numtext::generalText(value);
    // Exponent-form text keeps all its digits. Only a plain fractional text is cut after 12
    // decimals, and a whole number is kept as it is.
    if (contains(text, 'E'))
        return numtext::coefficientExponentForm(text);
    if (!isWhole(value))
        return numtext::cutAfterComma(text, kKeptDecimals);
    return text;
}

int diffColumnWidth(double value, const std::string& text, int widestText)
{
    const bool powerWithComma = contains(text, '^') && contains(text, ',');
    // A whole value gets the 64-pixel column unless its text holds both '^' and a comma; anything
    // else gets 8 pixels per character of the widest text, e.g. widest 11 gives 88.
    return isWhole(value) && !powerWithComma ? kNarrowColumn : widestText * kPixelsPerCharacter;
}

void writeDiffHeadings(TextGrid& grid, int highestOrder, int rows, int firstLabel)
{
    grid.setCell(0, 0, "i");
    for (int r = 1; r <= rows; ++r)
        grid.setCell(0, r, std::to_string(firstLabel + r - 1));
    grid.setCell(1, 0, "Xi");
    grid.setCell(2, 0, "F(Xi)");
    for (int order = 1; order <= highestOrder; ++order)
        grid.setCell(order + 2, 0, "D" + std::to_string(order) + "Yi");
}

void sizeDiffGrid(TextGrid& grid, int cols, int rows)
{
    grid.setRowCount(rows);
    grid.setColCount(cols);
    // Starting at 2 leaves columns 0 and 1 and rows 0 and 1 as they were.
    for (int c = 2; c < cols; ++c)
        for (int r = 2; r < rows; ++r)
            grid.setCell(c, r, "");
}

void writeDiffTriangle(TextGrid& grid, const DoubleTable& table, int points)
{
    struct Entry {
        int col;
        int row;
        double value;
        std::string text;
    };
    std::vector<Entry> entries;
    // One more than the entry count: points 3 gives 3+3+2+1 = 9 entries, and 3*6/2+1 = 10.
    entries.reserve(static_cast<std::size_t>(points) * (points + 3) / 2 + 1);
    for (int m = 0; m <= points; ++m) {
        const int count = m < 2 ? points : points - m + 1;
        for (int i = 0; i < count; ++i) {
            const double v = table[i][m];
            entries.push_back({m + 1, i + 1, v, diffCellText(v)});
        }
    }

    int widest = 0;
    for (const auto& e : entries)
        widest = std::max(widest, static_cast<int>(numtext::charCount(e.text)));

    const int lastCol = grid.colCount() - 1;
    for (const auto& e : entries) {
        // Each entry resets the grid's single default width in turn, so the last entry,
        // table[0][points], decides it. Entries past the last column still count toward the widest
        // text.
        grid.setDefaultColWidth(diffColumnWidth(e.value, e.text, widest));
        if (e.col <= lastCol)
            grid.setCell(e.col, e.row, e.text);
    }
}

}  // namespace tabulon
