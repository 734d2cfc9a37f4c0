// One run of the workbench from a fresh start, as a person would do it.
#pragma once

#include "options.h"

#include <plot/scene.h>

#include <optional>

#include <string>
#include <vector>

namespace tabulon::cli {

struct SessionResult {
    bool ok = false;
    std::vector<std::string> lines;  // printed on success
    std::string message;             // the first message the program shows, otherwise
    std::optional<platform::plot::Scene> plot;  // with --plot: what the plot window would show
};

// Chooses the task, confirms the node count, types every text into its
// cell key by key, selects the form, presses "Вычислить" and then, as asked,
// the value window's and the error estimate's "Вычислить".
SessionResult runSession(const Options& options);

}  // namespace tabulon::cli
