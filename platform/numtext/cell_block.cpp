/*
 * Turns a file's bytes or a pasted text into rows of cell texts. decodeText picks the encoding and
 * yields UTF-8. readCellBlock splits that text into trimmed non-blank lines and sets a leading
 * line of words aside as a header. It then picks one separator for the whole block and hands the
 * lines to readWith, which splits every row, drops a column of row labels and stops at the first
 * cell that is empty or fails the caller's number test. readPastedBlock puts a size limit in
 * front, blockProblemMessage words the stop for the user, and tabSeparated turns rows back into
 * text.
 */
#include "cell_block.h"

#include "cell_block_texts.h"
#include "numtext.h"

#include <text/fill.h>

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace numtext {

namespace {

constexpr std::string_view kReplacement = "\uFFFD";
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\u00A0";

// Converts to UTF-8 with iconv; a byte sequence the code page lacks becomes
// one U+FFFD and the conversion goes on after it.
std::string convert(const char* from, std::string_view bytes, std::size_t unit)
{
    const iconv_t cd = iconv_open("UTF-8", from);
    // An encoding iconv cannot open leaves the bytes as they are rather than losing the text.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(bytes);
    std::string out;
    std::array<char, 4096> buffer{};
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* outPtr = buffer.data();
        std::size_t outLeft = buffer.size();
        const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // iconv converts as much as fits in the buffer, and that part is appended before the
        // result is looked at, so nothing already converted is lost when it stops.
        out.append(buffer.data(), buffer.size() - outLeft);
        // E2BIG only means the buffer filled, so the loop goes round with a fresh buffer; any
        // other stop is a sequence the code page lacks or one cut off at the end.
        if (done == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // Invalid or incomplete input: skip one unit.
            out += kReplacement;
            // The skip is one code unit (2 bytes for UTF-16, 1 for Windows-1251) and never runs
            // past the end, so a lone trailing UTF-16 byte still ends the loop with one U+FFFD.
            const std::size_t skip = std::min(unit, inLeft);
            in += skip;
            inLeft -= skip;
        }
    }
    iconv_close(cd);
    return out;
}

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

bool isValidUtf8(std::string_view s)
{
    // Only well-formed UTF-8 passes: the lead byte gives the count n of continuation bytes (0 to
    // 3), and each must follow and add its six bits.
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned int min = 0;
        if (c < 0x80)
            n = 0;
        else if ((c & 0xE0) == 0xC0)
            n = 1, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            n = 2, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            n = 3, min = 0x10000;
        else
            return false;
        // The lead byte keeps only its payload bits, the mask being 0x3F shifted right by n: 0x1F
        // for two bytes, 0x0F for three, 0x07 for four.
        unsigned int code = n == 0 ? c : c & (0x3F >> n);
        for (std::size_t k = 1; k <= n; ++k) {
            if (i + k >= s.size() || !isContinuation(static_cast<unsigned char>(s[i + k])))
                return false;
            code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // Overlong forms, code points past U+10FFFF and surrogates are refused; C0 80 decodes to
        // 0, below the two-byte minimum 0x80, so such bytes are not UTF-8.
        if (n > 0 && (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            return false;
        i += n + 1;
    }
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Blanks (and no-break spaces, which spreadsheets put between digit groups
// and around texts) at both ends removed.
std::string_view trimmed(std::string_view s)
{
    // Blanks and no-break spaces may alternate, so both are taken off until neither starts the
    // text; a blank, a no-break space and a blank before "5" all go.
    for (;;) {
        if (!s.empty() && isBlank(s.front()))
            s.remove_prefix(1);
        else if (s.starts_with(kNoBreakSpace))
            s.remove_prefix(kNoBreakSpace.size());
        else
            break;
    }
    for (;;) {
        if (!s.empty() && isBlank(s.back()))
            s.remove_suffix(1);
        else if (s.ends_with(kNoBreakSpace))
            s.remove_suffix(kNoBreakSpace.size());
        else
            break;
    }
    return s;
}

bool hasLetter(std::string_view s)
{
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        // Every byte from 0xC0 up starts a multi-byte UTF-8 character, so any non-ASCII character,
        // Cyrillic letters among them, counts as a letter; digits, signs and points do not.
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0)
            return true;
    }
    return false;
}

struct Line {
    int number;
    std::string_view text;  // trimmed, never empty
};

// Every line end advances the count, blank lines too, so messages name the line the user sees:
// "1", an empty line, then "2" gives rows numbered 1 and 3.
std::vector<Line> nonBlankLines(std::string_view text)
{
    std::vector<Line> lines;
    int number = 1;
    std::size_t from = 0;
    // The loop also runs when from equals the size, so a text ending in a line end still gets its
    // last check; the break below is what stops it.
    while (from <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmed(text.substr(from, end - from));
        if (!line.empty())
            lines.push_back({number, line});
        if (end == text.size())
            break;
        // CR LF counts as one line end, a lone CR or LF as one each.
        from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        ++number;
    }
    return lines;
}

enum class Separator { Tab, Semicolon, None, Blanks, Comma };

std::vector<std::string> splitAt(std::string_view line, char separator)
{
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = line.find(separator, from);
        // With no separator left, at is npos and substr takes the rest of the line as the last
        // cell; two separators in a row give an empty cell, which readWith reports.
        cells.emplace_back(trimmed(line.substr(from, at - from)));
        if (at == std::string_view::npos)
            return cells;
        from = at + 1;
    }
}

std::vector<std::string> splitAtBlanks(std::string_view line)
{
    std::vector<std::string> cells;
    std::string cell;
    const auto close = [&] {
        if (!cell.empty())
            cells.push_back(std::move(cell));
        cell.clear();
    };
    // A run of blanks or no-break spaces closes at most one cell, so unlike splitAt this never
    // yields an empty cell.
    for (std::size_t i = 0; i < line.size();) {
        if (isBlank(line[i])) {
            close();
            ++i;
        } else if (line.substr(i).starts_with(kNoBreakSpace)) {
            close();
            i += kNoBreakSpace.size();
        } else {
            cell += line[i++];
        }
    }
    close();
    return cells;
}

std::vector<std::string> cellsOf(std::string_view line, Separator separator)
{
    std::vector<std::string> cells;
    switch (separator) {
    case Separator::Tab: cells = splitAt(line, '\t'); break;
    case Separator::Semicolon: cells = splitAt(line, ';'); break;
    case Separator::Comma: cells = splitAt(line, ','); break;
    // None keeps the whole line as one cell: the one-number-per-line reading, in which a decimal
    // comma stays inside its number.
    case Separator::None: cells = {std::string(line)}; break;
    case Separator::Blanks: cells = splitAtBlanks(line); break;
    }
    // A spreadsheet's selection may end in empty cells.
    while (cells.size() > 1 && cells.back().empty())
        cells.pop_back();
    return cells;
}

// A line of words: some token holds a letter and none is a number.
bool isHeader(std::string_view line, const NumberTest& isNumber)
{
    bool letters = false;
    std::string token;
    // Each token is tested as it closes; a number anywhere makes the line data, and the scan stops
    // at once. Tabs count as blanks here.
    const auto check = [&] {
        if (!token.empty()) {
            if (isNumber(token))
                return false;
            letters = letters || hasLetter(token);
        }
        token.clear();
        return true;
    };
    for (char c : line) {
        if (isBlank(c) || c == ';' || c == ',') {
            if (!check())
                return false;
        } else {
            token += c;
        }
    }
    // The last token has no separator after it, so it is checked here; a line of signs without any
    // letter is not a header.
    return check() && letters;
}

// The separator of a header line: the same as for data, without the test
// for numbers.
Separator headerSeparator(std::string_view line)
{
    // Same preference as for data (tab, then semicolon, then comma), but decided from this line
    // alone; only its count of cells is kept.
    if (line.find('\t') != std::string_view::npos)
        return Separator::Tab;
    if (line.find(';') != std::string_view::npos)
        return Separator::Semicolon;
    if (line.find(',') != std::string_view::npos)
        return Separator::Comma;
    return Separator::Blanks;
}

BlockReading readWith(const std::vector<Line>& lines, Separator separator, const NumberTest& isNumber)
{
    BlockReading reading;
    for (const Line& line : lines)
        reading.block.rows.push_back({line.number, cellsOf(line.text, separator)});

    auto& rows = reading.block.rows;
    // Labels go only when every row has at least two cells and begins with a word that is not a
    // number; rows "x 1 2" and "y 3 4" read by blanks keep "1 2" and "3 4". An empty block never
    // counts.
    bool labels = !rows.empty();
    for (const auto& row : rows)
        labels = labels && row.cells.size() >= 2 && hasLetter(row.cells.front()) && !isNumber(row.cells.front());
    if (labels) {
        for (auto& row : rows)
            row.cells.erase(row.cells.begin());
        reading.block.labelsDropped = true;
    }

    // Cells are checked row by row in order; the first bad one ends the reading with its line, and
    // the rows read so far are returned along with the problem.
    for (const auto& row : rows)
        for (const auto& cell : row.cells) {
            if (cell.empty()) {
                reading.problem = BlockProblem{BlockProblem::Kind::EmptyCell, row.line, {}};
                return reading;
            }
            if (!isNumber(cell)) {
                reading.problem = BlockProblem{BlockProblem::Kind::NotANumber, row.line, cell};
                return reading;
            }
        }
    return reading;
}

}  // namespace

DecodedText decodeText(std::string_view bytes)
{
    // A byte-order mark fixes UTF-16 and its byte order; the mark is cut off, and a broken unit is
    // skipped two bytes at a time.
    if (bytes.starts_with("\xFF\xFE"))
        return {convert("UTF-16LE", bytes.substr(2), 2), TextEncoding::Utf16};
    if (bytes.starts_with("\xFE\xFF"))
        return {convert("UTF-16BE", bytes.substr(2), 2), TextEncoding::Utf16};
    if (bytes.starts_with(kUtf8Mark))
        bytes.remove_prefix(kUtf8Mark.size());
    // Valid UTF-8 is taken as it is; anything else is read as Windows-1251, one byte per unit.
    if (isValidUtf8(bytes))
        return {std::string(bytes), TextEncoding::Utf8};
    return {convert("WINDOWS-1251", bytes, 1), TextEncoding::Windows1251};
}

BlockReading readCellBlock(std::string_view text, const NumberTest& isNumber)
{
    std::vector<Line> lines = nonBlankLines(text);
    int headerCells = 0;
    if (!lines.empty() && isHeader(lines.front().text, isNumber)) {
        // The header is split by its own separator, since its words may be set apart differently
        // from the data.
        headerCells = static_cast<int>(cellsOf(lines.front().text, headerSeparator(lines.front().text)).size());
        lines.erase(lines.begin());
    }

    bool tabs = false;
    bool semicolons = false;
    bool innerBlanks = false;
    bool commas = false;
    // One tab or semicolon on any line decides the separator for every line, so a block is never
    // split two ways.
    for (const Line& line : lines) {
        tabs = tabs || line.text.find('\t') != std::string_view::npos;
        semicolons = semicolons || line.text.find(';') != std::string_view::npos;
        innerBlanks = innerBlanks || splitAtBlanks(line.text).size() > 1;
        commas = commas || line.text.find(',') != std::string_view::npos;
    }

    BlockReading reading;
    if (tabs) {
        reading = readWith(lines, Separator::Tab, isNumber);
    } else if (semicolons) {
        reading = readWith(lines, Separator::Semicolon, isNumber);
    } else {
        // Commas may be decimal commas or separators: the first reading in
        // which every cell is a number wins; otherwise the problem is told
        // in the terms of the likeliest one.
        const Separator fallback = innerBlanks ? Separator::Blanks : commas ? Separator::Comma : Separator::None;
        bool found = false;
        // This order decides which reading wins when several hold: with "1,5" on each line, None
        // is tried first and wins if the number test accepts a decimal comma; otherwise Comma
        // splits it into 1 and 5.
        for (const Separator candidate : {Separator::None, Separator::Blanks, Separator::Comma}) {
            BlockReading attempt = readWith(lines, candidate, isNumber);
            if (!attempt.problem) {
                reading = std::move(attempt);
                found = true;
                break;
            }
        }
        // When every reading fails, the problem comes from the fallback: blanks inside lines point
        // to Blanks, else commas to Comma, else one cell per line.
        if (!found)
            reading = readWith(lines, fallback, isNumber);
    }
    // Set last, as each readWith starts from a fresh block.
    reading.block.headerCells = headerCells;
    return reading;
}

BlockReading readPastedBlock(std::string_view text, const NumberTest& isNumber)
{
    if (text.size() > kLargestBlock) {
        BlockReading refused;
        refused.problem = BlockProblem{BlockProblem::Kind::TooLarge, 0, {}};
        return refused;
    }
    return readCellBlock(text, isNumber);
}

std::string blockProblemMessage(const BlockProblem& problem)
{
    // EmptyCell fills in the line number alone, and TooLarge takes no filler; NotANumber leaves
    // the switch to add the cell's text, quoted short.
    const std::string line = std::to_string(problem.line);
    switch (problem.kind) {
    case BlockProblem::Kind::EmptyCell: return platform::fill(blocktexts::tr(blocktexts::kEmptyCell), {line});
    case BlockProblem::Kind::TooLarge: return blocktexts::tr(blocktexts::kPasteTooLarge);
    case BlockProblem::Kind::NotANumber: break;
    }
    return platform::fill(blocktexts::tr(blocktexts::kNotANumber), {line, quotedText(problem.text)});
}

// No line end follows the last row and no tab follows a row's last cell, so a row without cells
// becomes an empty line.
std::string tabSeparated(const std::vector<std::vector<std::string>>& rows)
{
    std::string out;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0)
            out += '\n';
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0)
                out += '\t';
            out += rows[r][c];
        }
    }
    return out;
}

}  // namespace numtext
