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

// What a Compute did that the window has to show.  Fields left at their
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

    bool polynomialShown = false;         // Label2 and Memo1 made visible
    std::vector<std::string> memoLines;   // the memo's lines when polynomialShown
    std::optional<std::string> heading;   // new caption of Label2
    std::optional<std::string> label6;    // difference-table toggle, first caption line
    std::optional<std::string> label5;    // the toggle's three-line caption ("\r" between lines)
    bool diffToggleShown = false;         // Button4, Label5, Label6 made visible

    enum class Estimate { Unchanged, Hidden, Offered };
    Estimate estimate = Estimate::Unchanged;  // Hidden: all estimate controls and StringGrid2;
                                              // Offered: Button6, Label10, Label9 shown
    bool extendedTableBuilt = false;          // StringGrid2 holds a new extended table
};

// Runs the state part of Compute (the window enables its two menu items,
// empties the memo and resets Label8 around it): counts the run, checks
// the node table, reads the abscissas, checks and computes the test
// function's values, and builds the selected form.  A count outside 2..50
// is refused first (CountWindow) and changes nothing.  Never throws: a
// conversion error stops the command as a Message.
ComputeOutcome computeCommand(WorkbenchState& state, WorkbenchGrids& grids);

}  // namespace tabulon
