// The Compute command ("Вычислить") without its window: the input checks,
// the test function's values, and the dispatch to the selected form.
#pragma once

#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <optional>
#include <string>
#include <vector>

namespace tabulon {

// The three grids a Compute writes.
struct WorkbenchGrids {
    TextGrid& nodes;        // node table: row 0 abscissas, row 1 values, column i+1 = node i
    TextGrid& differences;  // difference table of the Newton form
    TextGrid& extended;     // extended table of finite differences
};

// What a Compute did that the screen has to show.  Fields left at their
// defaults mean "not touched".
struct ComputeOutcome {
    enum class Stop {
        Finished,      // ran to its end
        Message,       // stopped with `message` in the message box (also conversion errors)
        DomainWindow,  // stopped: the abscissa of node `domainNode` is outside the function's
                       // domain; after the error window closes its two cells are emptied
        CountWindow,   // stopped: PointCount is not in 2..50 (the count window's message)
    };
    Stop stop = Stop::Finished;
    std::string message;
    int domainNode = -1;

    bool polynomialShown = false;        // the polynomial and its heading made visible
    std::vector<std::string> memoLines;  // the polynomial's lines when polynomialShown
    std::optional<std::string> heading;  // the polynomial's new heading
    std::optional<std::string> diffToggleFirstLine;  // the difference table's toggle: its first caption line
    std::optional<std::string> diffToggleCaption;    // and its three-line caption ("\r" between lines)
    bool diffToggleShown = false;        // the toggle (its button and caption) made visible

    enum class Estimate { Unchanged, Hidden, Offered };
    Estimate estimate = Estimate::Unchanged;  // Hidden: every control of the error estimate and the
                                              // extended table; Offered: its heading and button shown
    bool extendedTableBuilt = false;          // the extended table holds a new table
};

// Runs the state part of Compute (the workbench enables its two menu items,
// empties the memo and resets the estimate's value around it): counts the
// run, checks the node table, reads the abscissas, checks and computes the
// test function's values, and builds the selected form.  A count outside 2..50
// is refused first (CountWindow) and changes nothing.  Never throws: a
// conversion error stops the command as a Message.
ComputeOutcome computeCommand(WorkbenchState& state, WorkbenchGrids& grids);

}  // namespace tabulon
