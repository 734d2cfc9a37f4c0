// The state side of the workbench's task, form and table commands, shared
// by the main window and the command-line program so that both change the
// state the same way.
#pragma once

#include "result_file.h"
#include "text_grid.h"
#include "workbench_state.h"

#include <optional>
#include <string>

namespace tabulon {

// Empties the abscissa and value cells of node columns first..last.  No
// column beyond the largest node table ever holds text, so a count that was
// refused (it stays in PointCount until the count window's OK) costs nothing.
void emptyNodeColumns(TextGrid& nodes, int first, int last);

// "Интерполирование таблицы": the confirmations counted from zero, the node
// cells emptied, the value row headed "   Y", no test function.
void enterTableTask(WorkbenchState& state, TextGrid& nodes);

// The test function named by the chooser's text: exactly one of "1".."5".
std::optional<int> formulaChoice(const std::string& text);

// The chooser's OK with test function k.  Returns true when the function
// task was not active before, so the window has to be reset.
bool enterFunctionTask(WorkbenchState& state, int k);

// A click on one of the three forms: exactly its mode flag is set; the
// Newton form also puts both table toggles back to hidden.
void selectForm(WorkbenchState& state, SelectedForm form);

// "Очистить таблицу": the node cells emptied and the stored Lagrange nodes
// and values zeroed.
void clearNodeTable(WorkbenchState& state, TextGrid& nodes);

// Show/hide toggles of the result tables: one more click; true when the
// table is now shown (an odd number of clicks).
bool clickToggle(int& clicks);

// The first caption line of a toggle: "Показать" while hidden, "Убрать    "
// (four blanks that cover the longer word beneath) while shown.
std::string toggleCaption(bool shown);

// The three-line caption of the extended table's toggle ("\r" between lines).
std::string extendedTableCaption(bool shown);

}  // namespace tabulon
