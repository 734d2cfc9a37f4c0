// The command line of tabulon-cli.
#pragma once

#include "core/nodes/node_grid.h"
#include "core/files/result_file.h"
#include "core/solution/polynomial_syntax.h"

#include <i18n/translate.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tabulon::cli {

// What --plot draws below the polynomial: the error, the nodes' Lebesgue
// function or node polynomial; or, in place of the plot, the error against N.
enum class PlotPanel { Error, Lebesgue, Omega, Convergence };

struct Options {
    SelectedForm form = SelectedForm::Lagrange;
    std::vector<std::string> xs;                 // node-table texts of the abscissas
    std::optional<std::vector<std::string>> ys;  // table task: the texts of the values
    int function = 0;                            // function task: test function 1..5
    std::optional<std::string> formula;          // --f: the table task with the values of f(x) at the nodes
    std::optional<std::string> point;            // --at
    bool estimate = false;

    // Node tables in one step: in place of --x, a generated grid (--grid with
    // --from, --to, --count) or the table of a file (--x-file).  xs is then
    // empty; the session makes the texts as the window would.
    std::optional<GridRequest> grid;
    std::optional<std::string> xFile;
    std::optional<std::string> plot;  // --plot: a picture file (.png or .svg)
    int plotWidth = 0;                // --plot-size, in pixels
    int plotHeight = 0;
    PlotPanel plotPanel = PlotPanel::Error;  // --plot-panel: what the picture's lower panel (or view) shows
    bool report = false;                     // --report: the plot's readouts after the output

    // The worked solution: --latex writes the LaTeX document to a file;
    // --format prints the polynomial as one line in that syntax in place of
    // the memo's text.
    std::optional<std::string> latexFile;
    std::optional<solution::PolynomialSyntax> format;
};

// The usage error of the form in powers of x with more than 8 nodes; a
// table file's count is only known to the run, which reports it the same way.
std::string powersNodesText();

// What the command line asks for: a run, the help, or a usage error.
struct ParsedCommandLine {
    std::optional<Options> options;
    bool help = false;
    std::string usageError;  // when neither options nor help
    bool english = false;    // --lang en: messages and help in English
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// The --help text: in Russian and English, or in English alone once the
// English texts are installed.
std::string usageText();

// The English of the program's texts and of the platform's texts it shows,
// made from the translation files.
std::span<const platform::i18n::Entry> englishTexts();
std::span<const platform::i18n::Entry> platformEnglishTexts();

}  // namespace tabulon::cli
