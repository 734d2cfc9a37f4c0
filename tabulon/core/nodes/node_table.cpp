#include "core/nodes/node_table.h"

#include "core/nodes/node_entry.h"
#include "core/nodes/node_reading.h"
#include "core/nodes/node_table_texts.h"

#include <files/read_file.h>
#include <numtext/cell_block.h>
#include <numtext/numtext.h>
#include <text/fill.h>

namespace tabulon {

namespace {

using namespace nodetexts;
using platform::fill;
using numtext::BlockProblem;
using numtext::CellBlock;

constexpr std::string_view kTableHeading = "Интерполяционная таблица:";
constexpr std::string_view kNodesPrefix = "  x ";
constexpr std::string_view kValuesPrefix = "f(x) ";
constexpr std::string_view kCellEnd = "   ";  // the result file ends every cell with three blanks

NodeTableReading refusal(std::string message) { return {std::nullopt, std::move(message)}; }

// A value cell as Compute reads it: the first "." as the decimal comma, the
// exponent forms the workbench writes included.
bool isValueNumber(std::string_view text)
{
    try {
        readNodeNumber(numtext::firstDotToComma(text));
        return true;
    } catch (const numtext::ConversionError&) {
        return false;
    }
}

// An abscissa as Compute reads it: a plain number.
bool isAbscissaNumber(std::string_view text)
{
    try {
        numtext::readExtended(numtext::firstDotToComma(text));
        return true;
    } catch (const numtext::ConversionError&) {
        return false;
    }
}

std::optional<std::string> countRefusal(int count)
{
    if (count < kMinPoints || count > kMaxPoints)
        return fill(tr(kNodeCount), {std::to_string(count)});
    return std::nullopt;
}

struct Cell {
    int line;
    std::string text;
};

// Rows or columns of the block as the table's abscissas and values.
NodeTableReading tableOfBlock(const CellBlock& block)
{
    const auto& rows = block.rows;
    if (rows.empty())
        return refusal(tr(kNoTable));

    std::vector<Cell> xs;
    std::optional<std::vector<Cell>> ys;
    const auto rowCells = [](const CellBlock::Row& row) {
        std::vector<Cell> cells;
        for (const auto& text : row.cells)
            cells.push_back({row.line, text});
        return cells;
    };
    const auto column = [&](std::size_t k) {
        std::vector<Cell> cells;
        for (const auto& row : rows)
            cells.push_back({row.line, row.cells[k]});
        return cells;
    };

    std::size_t widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, row.cells.size());
    const auto uneven = [&]() -> std::optional<std::string> {
        for (const auto& row : rows)
            if (row.cells.size() != rows.front().cells.size())
                return fill(tr(kUnevenRows), {std::to_string(rows.front().line), std::to_string(row.line)});
        return std::nullopt;
    };

    if (widest == 1) {
        xs = column(0);
    } else if (rows.size() == 1) {
        xs = rowCells(rows.front());
    } else if (rows.size() == 2) {
        if (const auto message = uneven())
            return refusal(*message);
        // Two rows of two: a header naming two columns says x and y stand
        // in columns; otherwise the rows are read as the node table shows them.
        if (widest == 2 && block.headerCells == 2 && !block.labelsDropped) {
            xs = column(0);
            ys = column(1);
        } else {
            xs = rowCells(rows[0]);
            ys = rowCells(rows[1]);
        }
    } else {
        if (widest > 2)
            return refusal(tr(kTooManyColumns));
        if (const auto message = uneven())
            return refusal(*message);
        xs = column(0);
        ys = column(1);
    }

    for (const Cell& x : xs)
        if (!isAbscissaNumber(x.text))
            return refusal(numtext::blockProblemMessage({BlockProblem::Kind::NotANumber, x.line, x.text}));
    if (const auto message = countRefusal(static_cast<int>(xs.size())))
        return refusal(*message);

    NodeTable table;
    for (const Cell& x : xs)
        table.abscissas.push_back(x.text);
    if (ys) {
        table.values.emplace();
        for (const Cell& y : *ys)
            table.values->push_back(y.text);
    }
    return {table, {}};
}

std::vector<std::string_view> textLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = text.find_first_of("\r\n", from);
        lines.push_back(text.substr(from, end - from));
        if (end == std::string_view::npos)
            return lines;
        from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

std::string_view trimmedLine(std::string_view s)
{
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32)
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32)
        s.remove_suffix(1);
    return s;
}

// The cells of a table line of a result file after its prefix: each cell
// followed by three blanks.  The prefix of a table appended to a file has
// two blanks more, and a trimmed cell never begins with a blank, so the
// blanks before the first text tell the two apart: 3k for k empty cells,
// or 3k + 2 after the longer prefix.
std::vector<std::string> resultCells(std::string_view rest)
{
    const std::size_t blanks = std::min(rest.find_first_not_of(' '), rest.size());
    if (blanks % 3 == 2)
        rest.remove_prefix(2);
    std::vector<std::string> cells;
    while (!rest.empty()) {
        const std::size_t end = rest.find(kCellEnd);
        if (end == std::string_view::npos) {
            // A line whose closing blanks were cut off by an editor.
            cells.emplace_back(trimmedLine(rest));
            break;
        }
        cells.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + kCellEnd.size());
    }
    return cells;
}

// The first node table of a result file; nothing when the text is no result file.
std::optional<NodeTableReading> resultFileTable(std::string_view text)
{
    const std::vector<std::string_view> lines = textLines(text);
    std::size_t at = 0;
    while (at < lines.size() && trimmedLine(lines[at]) != kTableHeading)
        ++at;
    if (at == lines.size())
        return std::nullopt;
    if (at + 2 >= lines.size() || !lines[at + 1].starts_with(kNodesPrefix) || !lines[at + 2].starts_with(kValuesPrefix))
        return refusal(tr(kResultFileNoTable));

    NodeTable table;
    table.abscissas = resultCells(lines[at + 1].substr(kNodesPrefix.size()));
    table.values = resultCells(lines[at + 2].substr(kValuesPrefix.size()));
    const std::size_t n = std::max(table.abscissas.size(), table.values->size());
    if (n == 0)
        return refusal(tr(kResultFileNoTable));
    table.abscissas.resize(n);
    table.values->resize(n);
    if (const auto message = countRefusal(static_cast<int>(n)))
        return refusal(*message);
    return NodeTableReading{table, {}};
}

std::string fileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why a file was not read, as the user is told.
std::string readFailure(const std::string& path, const platform::files::FileFailure& failure)
{
    using platform::files::FileReason;
    std::string reason;
    switch (failure.reason) {
    case FileReason::TooLarge: return fill(tr(kFileTooLarge), {fileName(path)});
    case FileReason::Missing: reason = tr(kNoSuchFile); break;
    case FileReason::Access: reason = tr(kAccessDenied); break;
    case FileReason::IsFolder: reason = tr(kIsFolder); break;
    case FileReason::NotRegular: reason = tr(kNotRegular); break;
    case FileReason::LinkLoop: reason = tr(kLinkLoop); break;
    default: reason = fill(tr(kIoError), {std::to_string(failure.error)}); break;
    }
    return fill(tr(kFileUnreadable), {fileName(path), reason});
}

// A block of text as a node table, its cells read by `readBlock`.
template <typename BlockReader>
NodeTableReading tableOfText(std::string_view text, BlockReader readBlock)
{
    const numtext::BlockReading reading = readBlock(text, isValueNumber);
    if (reading.problem)
        return refusal(numtext::blockProblemMessage(*reading.problem));
    return tableOfBlock(reading.block);
}

}  // namespace

NodeTableReading readNodeTable(std::string_view text) { return tableOfText(text, numtext::readPastedBlock); }

NodeTableReading readNodeTableText(std::string_view text)
{
    if (auto result = resultFileTable(text))
        return *result;
    // The file's size was bounded when it was read; its decoded text may be longer.
    return tableOfText(text, numtext::readCellBlock);
}

NodeTableReading readNodeTableFile(const std::string& path)
{
    const platform::files::FileContent file = platform::files::readWholeFile(path, numtext::kLargestBlock);
    if (file.failure)
        return refusal(readFailure(path, *file.failure));
    const numtext::DecodedText decoded = numtext::decodeText(file.bytes);
    if (decoded.encoding != numtext::TextEncoding::Utf16 && file.bytes.find('\0') != std::string::npos)
        return refusal(fill(tr(kNotText), {fileName(path)}));
    return readNodeTableText(decoded.text);
}

void writeNodeTable(const WorkbenchState& state, TextGrid& nodes, const NodeTable& table)
{
    for (int i = 0; i < table.count(); ++i) {
        const int col = i + 1;
        nodes.setCell(col, 0, table.abscissas[i]);
        previewFunctionValue(state, nodes, col);
        if (state.TableTask && table.values)
            nodes.setCell(col, 1, (*table.values)[i]);
    }
}

std::string nodeCellsText(const TextGrid& nodes, int firstCol, int lastCol, int firstRow, int lastRow)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = firstRow; row <= lastRow; ++row) {
        std::vector<std::string> cells;
        for (int col = firstCol; col <= lastCol; ++col)
            cells.push_back(nodes.cell(col, row));
        rows.push_back(std::move(cells));
    }
    return numtext::tabSeparated(rows);
}

}  // namespace tabulon
