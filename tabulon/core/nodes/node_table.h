// Node tables in one step: read from pasted text or from a file, written
// into the node table as typing them would, and copied out as text.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

struct NodeTable {
    std::vector<std::string> abscissas;              // row 0, node by node
    std::optional<std::vector<std::string>> values;  // row 1, when the table has values
    int count() const { return static_cast<int>(abscissas.size()); }
};

// A table, or the message that says why there is none.
struct NodeTableReading {
    std::optional<NodeTable> table;
    std::string message;
};

// A block of numbers as spreadsheets copy it (cells separated by tabs or
// ";", or in a plain file by blanks or ","; rows by line ends; decimal
// comma or point): two rows (x, then y), two columns (x, y per line), or one
// row or column of abscissas.  A first line of words is a header, a first
// column of words ("x", "y") a label of its row; both are left out.  Every
// cell must be a number as the table's own cells are read; the count must
// be 2..50.  The cell texts are kept as written.
NodeTableReading readNodeTable(std::string_view text);

// The same from a file of text in UTF-8, UTF-16 or Windows-1251.  A result
// file of the workbench gives its first node table, its texts as saved.
NodeTableReading readNodeTableFile(const std::string& path);

// The texts of a table read from a file's decoded text (readNodeTableFile
// without the file).
NodeTableReading readNodeTableText(std::string_view text);

// Writes the table into the node table whose count has just been confirmed
// as table.count(): node by node, its abscissa into row 0 (and, in the
// function task, the function's value under it, as typing the text shows
// it), then in the table task its value into row 1.  Without values the
// value row keeps what it holds; in the function task values are the
// function's and those of the table are not used.  Texts that are not
// numbers throw ConversionError in the function task, as typing them does.
void writeNodeTable(const WorkbenchState& state, TextGrid& nodes, const NodeTable& table);

// The texts of the cells of columns firstCol..lastCol and rows
// firstRow..lastRow, tab-separated, rows by line ends.
std::string nodeCellsText(const TextGrid& nodes, int firstCol, int lastCol, int firstRow, int lastRow);

}  // namespace tabulon
