// Blocks of numbers as spreadsheets and text files hold them: the text of a
// file's bytes, and the cells of a block of lines, each line a row.  Both
// programs read pasted and opened tables through this; what a block means
// (nodes, values) and the messages about it are each program's own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numtext {

enum class TextEncoding { Utf8, Utf16, Windows1251 };

struct DecodedText {
    std::string text;  // UTF-8
    TextEncoding encoding;
};

// The text of a file's bytes: UTF-16 when it begins with a byte-order mark,
// UTF-8 (its mark dropped) when the bytes are valid UTF-8, otherwise
// Windows-1251.  Bytes a code page lacks become U+FFFD.
DecodedText decodeText(std::string_view bytes);

// Whether a cell text is a number for the program reading the block.
using NumberTest = std::function<bool(std::string_view)>;

struct CellBlock {
    struct Row {
        int line = 0;  // 1-based line of the text
        std::vector<std::string> cells;
    };
    std::vector<Row> rows;       // the lines holding cells, blank lines left out
    int headerCells = 0;         // cells of the first line of words left out, 0 when there was none
    bool labelsDropped = false;  // every row began with a word ("x", "f(x)"), left out
};

struct BlockProblem {
    enum class Kind { NotANumber, EmptyCell, TooLarge };
    Kind kind = Kind::NotANumber;
    int line = 0;      // 1-based line of the text
    std::string text;  // the cell's text (NotANumber)
};

// The message for the user, the cell's text quoted short (quotedText).
std::string blockProblemMessage(const BlockProblem& problem);

// The most bytes of text read as a block, pasted or from a file: far more
// than any table of nodes or values takes, and read in a blink.
inline constexpr std::size_t kLargestBlock = 1024 * 1024;

struct BlockReading {
    CellBlock block;
    std::optional<BlockProblem> problem;  // the first cell that is not a number, if any
};

// Reads the cells of a block: rows by line ends (LF, CR LF or CR), cells by
// tabs, else by ";", else as one number per line, by runs of blanks, or by
// "," - the first of these three under which every cell is a number.  A
// first line that holds words and no number is a header and left out; so is
// a first column of words when every row has one.  Blanks around cells and
// empty cells at the ends of lines are dropped; an empty cell inside a line
// is a problem.  Cell texts are kept as written (a decimal point stays).
BlockReading readCellBlock(std::string_view text, const NumberTest& isNumber);

// A pasted text as readCellBlock reads it; a text of more than
// kLargestBlock bytes is refused whole (TooLarge), as a file is.
BlockReading readPastedBlock(std::string_view text, const NumberTest& isNumber);

// Rows joined by line ends ("\n"), cells by tabs: what a spreadsheet takes.
std::string tabSeparated(const std::vector<std::vector<std::string>>& rows);

}  // namespace numtext
