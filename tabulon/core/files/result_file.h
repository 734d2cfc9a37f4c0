// The result file: the node table, the heading and text of the polynomial
// and, for the Newton form, the difference table, in one of three layouts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tabulon {

struct ResultContent {
    std::vector<std::string> nodes;   // trimmed texts of row 0, columns 1..N
    std::vector<std::string> values;  // trimmed texts of row 1, columns 1..N
    std::string heading;              // HEADING of the selected form
    std::string polynomial;           // the memo's whole text, lines joined by "\r\n", trimmed
    // Newton form only: the heading of the table and its rows 0..N, each the
    // trimmed cells of columns 1..N+1.
    std::optional<std::string> diffHeading;
    std::vector<std::vector<std::string>> diffRows;
};

enum class ResultLayout { NewFile, AppendWithTable, AppendWithoutTable };  // A, B, C

// The lines of one layout, UTF-8, without line ends.
std::vector<std::string> resultLines(const ResultContent& content, ResultLayout layout);

// The file name for a chosen path: ".txt" appended unless it already ends
// in ".txt" (any letter case).
std::string resultFileName(const std::string& chosen);

// Creates the file (layout A) or appends to it (B when computeCount is 1,
// otherwise C), in Windows-1251 with CR LF line ends.  A failure throws
// platform::FileError with the input/output error text and leaves the file
// as it was: no new file, an old one at its old length.  A name that is not
// a regular file (a named pipe, a device) is refused with "File access
// denied" and nothing is written.
void writeResultFile(const std::string& fileName, const ResultContent& content, int computeCount);

}  // namespace tabulon

namespace tabulon {

class TextGrid;
enum class SelectedForm { None, Lagrange, Powers, Newton };  // the checked radio button

// Gathers what the file holds from the node table, the memo lines, the
// checked form and, for the Newton form, the difference table.
ResultContent resultContent(int pointCount, const TextGrid& nodes, const std::vector<std::string>& memoLines,
                            SelectedForm form, bool nonUniformGrid, const TextGrid& differences);

}  // namespace tabulon
