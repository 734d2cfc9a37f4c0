// The worked solution as a LaTeX document (pdflatex; T2A, utf8, Russian):
// the node table, the steps of the form in exact fractions, the polynomial
// in powers of x, the value at a point and the error estimate when the
// window shows them, and how the window's coefficients stand to the exact
// ones.
#pragma once

#include "core/solution/solution.h"

#include <optional>
#include <string>

namespace tabulon::solution {

// Largest document written: some four hundred pages, compiled in seconds.
inline constexpr std::size_t kMaxDocumentBytes = 2 * 1024 * 1024;

std::string latexDocument(const SolutionInput& input, const ExactSolution& solution);

struct DocumentOutcome {
    std::optional<std::string> document;
    std::string message;  // why there is none
};

// Solves and writes the document; the messages of solve(), and a document
// beyond kMaxDocumentBytes, give none.
DocumentOutcome solutionDocument(const SolutionInput& input);

// Writes the document to the file `path`.  Returns nothing on success,
// else the message for the user.
std::optional<std::string> saveSolutionDocument(const std::string& path, const std::string& document);

}  // namespace tabulon::solution
