// The command line of tabulon-cli.
#pragma once

#include "core/result_file.h"

#include <optional>
#include <string>
#include <vector>

namespace tabulon::cli {

struct Options {
    SelectedForm form = SelectedForm::Lagrange;
    std::vector<std::string> xs;                 // node-table texts of the abscissas
    std::optional<std::vector<std::string>> ys;  // table task: the texts of the values
    int function = 0;                            // function task: test function 1..5
    std::optional<std::string> point;            // --at
    bool estimate = false;
    std::optional<std::string> plot;  // --plot: a picture file (.png or .svg)
    int plotWidth = 0;                // --plot-size, in pixels
    int plotHeight = 0;
};

// What the command line asks for: a run, the help, or a usage error.
struct ParsedCommandLine {
    std::optional<Options> options;
    bool help = false;
    std::string usageError;  // when neither options nor help
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);

// The --help text, in Russian and English.
std::string usageText();

}  // namespace tabulon::cli
