// The state side of the workbench's task, form and table commands, shared
// by the main window and the command-line program so that both change the
// state the same way.
#pragma once

#include "core/files/result_file.h"
#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <optional>
#include <string>

namespace tabulon {

// The state at the program's start: no task, the Lagrange form selected.
void startWorkbench(WorkbenchState& state);

// The reset to the moment a task is chosen and no node count is given yet:
// the count panel's confirmations are counted from zero again and no
// polynomial is shown.
void resetToTaskChoice(WorkbenchState& state);

// "Ввод количества точек": the difference table's toggle back to hidden, no
// Compute counted for the node data and no polynomial shown.
void reopenPointCount(WorkbenchState& state);

// The count window's OK: the refused count is forgotten (there are no nodes
// and so no polynomial).
void forgetPointCount(WorkbenchState& state);

// What the count panel's "Отмена" leaves on the screen.
enum class CountCancelled {
    HideTableAndFormula,  // no OK since the last reset: the node table, the formula and its caption hidden
    ShowTable,            // the node table shown as it was
    HideTable,            // the typed count is above the largest table: the node table hidden
};
// Only the upper bound of the typed count is looked at; a text that is not an
// integer throws ConversionError (after an OK only).
CountCancelled cancelPointCount(const WorkbenchState& state, const std::string& countText);

// A cell editor opens on the node table: the node data are about to change,
// so no Compute is counted for them any more and the polynomial goes.
void startNodeEdit(WorkbenchState& state);

// The file name the save dialog offers: "IM" after a Compute for the
// current node data, otherwise the name chosen last (nothing).
std::optional<std::string> saveNameOffered(const WorkbenchState& state);

// Empties the abscissa and value cells of node columns first..last.  No
// column beyond the largest node table ever holds text, so a count that was
// refused (it stays in PointCount until the count window's OK) costs nothing.
void emptyNodeColumns(TextGrid& nodes, int first, int last);

// "Интерполирование таблицы": the confirmations counted from zero, the node
// cells emptied, the value row headed "   Y", no test function.
void enterTableTask(WorkbenchState& state, TextGrid& nodes);

// The chooser's OK, before the function is looked at: the node cells are
// emptied and the polynomial goes.
void clearForFunctionChoice(WorkbenchState& state, TextGrid& nodes);

// The test function named by the chooser's text: exactly one of "1".."5".
std::optional<int> formulaChoice(const std::string& text);

// The chooser's OK with test function k.  Returns true when the function
// task was not active before, so the window has to be reset.
bool enterFunctionTask(WorkbenchState& state, int k);

// A click on one of the three forms: exactly its mode flag is set and the
// polynomial of the other form goes; the Newton form also puts both table
// toggles back to hidden.
void selectForm(WorkbenchState& state, SelectedForm form);

// "Очистить таблицу": the node cells emptied, the stored Lagrange nodes and
// values zeroed, no polynomial shown.
void clearNodeTable(WorkbenchState& state, TextGrid& nodes);

// The count of the node table when one is confirmed (2..50), else 0.
int confirmedPointCount(const WorkbenchState& state);

// Show/hide toggles of the result tables: a table is shown after an odd
// number of clicks.
bool shownAfter(int clicks);
// One more click; true when the table is now shown.
bool clickToggle(int& clicks);

// The first caption line of a toggle: "Показать" while hidden, "Убрать    "
// (four blanks that cover the longer word beneath) while shown.
std::string toggleCaption(bool shown);

// The three-line caption of the extended table's toggle ("\r" between lines).
std::string extendedTableCaption(bool shown);

}  // namespace tabulon
