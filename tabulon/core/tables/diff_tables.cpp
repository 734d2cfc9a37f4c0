#include "core/tables/diff_tables.h"

#include "core/workbench/messages.h"
#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>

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
    std::string text = numtext::generalText(value);
    if (contains(text, 'E'))
        return numtext::coefficientExponentForm(text);
    if (!isWhole(value)) {
        // At most 12 digits after the comma, cut without rounding.
        const auto comma = text.find(',');
        if (comma != std::string::npos && text.size() - comma - 1 > kKeptDecimals)
            text.resize(comma + 1 + kKeptDecimals);
    }
    return text;
}

int diffColumnWidth(double value, const std::string& text, int widestText)
{
    const bool powerWithComma = contains(text, '^') && contains(text, ',');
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
    for (int c = 2; c < cols; ++c)
        for (int r = 2; r < rows; ++r)
            grid.setCell(c, r, "");
}

void writeDiffTriangle(TextGrid& grid, const DoubleTable& table, int points)
{
    // Each entry would set the width before it is written, but only the
    // last one's stays: it is set once, at the end (a window grid resizes
    // every column for it), with the widest text of all.
    const int lastCol = grid.colCount() - 1;
    std::size_t widest = 0;
    std::string text;
    for (int m = 0; m <= points; ++m) {
        const int count = m < 2 ? points : points - m + 1;
        for (int i = 0; i < count; ++i) {
            text = diffCellText(table[i][m]);
            widest = std::max(widest, numtext::charCount(text));
            if (m + 1 <= lastCol)
                grid.setCell(m + 1, i + 1, text);
        }
    }
    if (points > 0)
        grid.setDefaultColWidth(diffColumnWidth(table[0][points], text, static_cast<int>(widest)));
}

}  // namespace tabulon
