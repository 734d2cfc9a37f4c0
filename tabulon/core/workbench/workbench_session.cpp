/*
 * Drives the workbench's main window as data. WorkbenchSession keeps the task state in m_state and
 * everything shown in m_screen. Its handlers, named after the window's controls and menu items,
 * change both, mostly through the free functions of workbench_commands. Before a dialog or message
 * goes out through m_windows, notify tells the observers so they can redraw first. Most handlers
 * open a Command on the session for as long as they run, and handlers that call other handlers
 * nest inside it. Snapshots of the node table go to m_history, and undo and redo replay one by
 * re-running the handlers a user would have used.
 */
#include "core/workbench/workbench_session.h"

#include "core/functions/formula_table.h"
#include "core/nodes/node_entry.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"
#include "core/tables/diff_tables.h"
#include "core/workbench/messages.h"
#include "core/workbench/workbench_commands.h"

#include <algorithm>
#include <utility>

namespace tabulon {

void DifferenceTableScreen::hide()
{
    button = false;
    caption.visible = false;
    firstLine.visible = false;
    tableShown = false;
}

void EstimateScreen::hide()
{
    heading.visible = false;
    underHeading = false;
    button = false;
    value.visible = false;
    toggle.visible = false;
    toggleFirstLine.visible = false;
    toggleButton = false;
    tableShown = false;
}

WorkbenchSession::WorkbenchSession(WorkbenchWindows& windows) : m_windows(windows)
{
    // Column 0 carries the row headings; node columns start at 1.
    m_screen.nodes.setCell(0, 0, messages::kAbscissaRow);
    m_screen.nodes.setCell(0, 1, messages::kValueRow);
    startWorkbench(m_state);
    m_screen.differenceTable.caption.text = diffToggleCaption(m_screen.differenceTable.firstLine.text, false);
    m_screen.estimate.heading.text = messages::kEstimateCaption;
    m_screen.formulaCaption.text = messages::kFormulaCaption;
    // Hands the history the starting table before any command runs.
    m_history.restored(tableSnapshot());
}

// ---- observers ----

void WorkbenchSession::addObserver(WorkbenchObserver& observer) { m_observers.push_back(&observer); }

void WorkbenchSession::removeObserver(WorkbenchObserver& observer)
{
    // Removes every copy of the pointer, so an observer added twice is gone after one call.
    std::erase(m_observers, &observer);
}

void WorkbenchSession::showMessage(const std::string& text)
{
    notify();
    m_windows.showMessage(text);
}

void WorkbenchSession::notify()
{
    // Reads and clears the flag in one step, so a change of results is reported once.
    const bool results = std::exchange(m_resultsChanged, false);
    // Iterates over a copy, so a callback that adds or removes observers cannot invalidate the
    // loop. The find skips observers that an earlier callback removed.
    const std::vector<WorkbenchObserver*> observers = m_observers;
    for (WorkbenchObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->workbenchChanged(results);
}

bool WorkbenchSession::polynomialShown() const { return m_state.PolynomialShown; }

std::optional<long double> WorkbenchSession::shownEstimate() const
{
    if (!m_estimateShown)
        return std::nullopt;
    return m_state.ErrorEstimate;
}

// ---- the memo and the resets ----

// Whatever is written into the memo, the estimate shown belonged to the
// polynomial it held.
void WorkbenchSession::emptyMemo()
{
    m_screen.memo.clear();
    // Counted even when the memo was already empty, because any write moves it back to its start.
    ++m_screen.memoWrites;
    m_estimateShown = false;
    m_resultsChanged = true;
}

void WorkbenchSession::showMemo(const std::vector<std::string>& lines)
{
    m_screen.memo = lines;
    ++m_screen.memoWrites;
    m_estimateShown = false;
    m_resultsChanged = true;
}

void WorkbenchSession::Clear()
{
    m_screen.differenceTable.hide();
    emptyMemo();
    m_screen.estimate.hide();
}

void WorkbenchSession::AllClear()
{
    // Resets only the confirmations and the polynomial flag; the task and the count stay.
    resetToTaskChoice(m_state);
    m_screen.menu.pointCount = true;
    m_screen.countPanel = true;
    m_screen.formulaPicture = true;
    m_screen.formulaCaption.visible = true;
    m_screen.clearTableButton = false;
    emptyMemo();
    m_screen.memoShown = false;
    m_screen.heading.visible = false;
    m_screen.nodeTableCaption = false;
    m_screen.nodeTable = false;
    m_screen.differenceTable.hide();
    m_screen.computeButton = false;
    m_screen.forms.group = false;
    m_screen.forms.lagrange = false;
    m_screen.forms.powers = false;
    m_screen.forms.newton = false;
    m_screen.estimate.hide();
}

void WorkbenchSession::layoutNodeTable(int left, int width)
{
    // The grid takes the panel's width and the caption the panel's left edge. For example, the
    // table task's (8, 706) gives {8, 706, 706, 8}.
    m_screen.nodeTablePlace = {left, width, width, left};
}

// ---- the task menu and the count menu item ----

void WorkbenchSession::N7Click()
{
    const Command command(*this);
    // Leaving the table task first resets the window to the task choice.
    if (m_state.TableTask)
        AllClear();
    m_screen.countPanel = false;
    // Observers redraw before the chooser opens.
    notify();
    m_windows.chooseFunction();
    m_screen.menu.valueAtPoint = false;
    m_screen.menu.saveResult = false;
    m_windows.emptyValueWindow();
    layoutNodeTable(176, 538);
}

void WorkbenchSession::N9Click()
{
    const Command command(*this);
    layoutNodeTable(8, 706);
    m_screen.menu.valueAtPoint = false;
    m_screen.menu.saveResult = false;
    m_windows.emptyValueWindow();
    // Must come before AllClear, which resets the confirmations again. The picture and caption
    // that AllClear shows are then hidden below.
    enterTableTask(m_state, m_screen.nodes);
    AllClear();
    m_screen.countPanel = true;
    m_screen.formulaPicture = false;
    m_screen.heading.visible = false;
    m_screen.formulaCaption.visible = false;
}

void WorkbenchSession::N2Click()
{
    const Command command(*this);
    reopenPointCount(m_state);
    m_screen.differenceTable.firstLine.text = toggleCaption(false);
    emptyMemo();
    // The formula caption follows the active task, and the table task has none.
    if (m_state.FunctionTask)
        m_screen.formulaCaption.visible = true;
    if (m_state.TableTask)
        m_screen.formulaCaption.visible = false;
    m_screen.countPanel = true;
    m_screen.nodeTable = false;
    m_screen.menu.valueAtPoint = false;
    m_screen.menu.saveResult = false;
    m_windows.emptyValueWindow();
    // Hides the difference table and the estimate, which emptyMemo alone leaves on screen.
    Clear();
}

// ---- the chooser's and the error windows' answers ----

void WorkbenchSession::functionChosen(std::optional<int> k)
{
    const Command command(*this);
    m_screen.formulaCaption.visible = true;
    m_screen.differenceTable.hide();
    emptyMemo();
    m_screen.estimate.hide();
    // Runs before the chooser's answer is looked at, so even a cancelled choice leaves empty node
    // cells.
    clearForFunctionChoice(m_state, m_screen.nodes);
    if (k) {
        // A picture that cannot be read stops here: the task stays as it was.
        m_windows.showFormula(*k);
        // Only a switch from another task resets the window; choosing a new function within the
        // function task keeps the count panel state.
        if (enterFunctionTask(m_state, *k))
            AllClear();
    } else {
        // No function chosen: back to no task, with the count panel and the formula hidden.
        AllClear();
        m_screen.countPanel = false;
        m_screen.formulaPicture = false;
        m_screen.formulaCaption.visible = false;
    }
}

void WorkbenchSession::functionChoiceCancelled()
{
    const Command command(*this);
    // Under the function task, the picture and caption of the function already chosen stay.
    if (m_state.TableTask) {
        m_screen.formulaCaption.visible = false;
        m_screen.formulaPicture = false;
    }
}

void WorkbenchSession::domainErrorAcknowledged()
{
    const Command command(*this);
    m_screen.differenceTable.hide();
    emptyMemo();
}

void WorkbenchSession::countErrorAcknowledged()
{
    const Command command(*this);
    forgetPointCount(m_state);
    m_screen.countPanel = true;
    m_screen.nodeTable = false;
}

// ---- the forms ----

void WorkbenchSession::selectForm(SelectedForm form, const char* heading)
{
    m_screen.heading.text = heading;
    m_screen.forms.checked = form;
    tabulon::selectForm(m_state, form);
    // The memo's polynomial belonged to the previous form, so there is nothing to save.
    m_screen.menu.saveResult = false;
}

void WorkbenchSession::RadioButton1Click()
{
    const Command command(*this);
    selectForm(SelectedForm::Lagrange, messages::kLagrangeHeading);
    Clear();
}

void WorkbenchSession::RadioButton2Click()
{
    const Command command(*this);
    selectForm(SelectedForm::Powers, messages::kPowersHeading);
    Clear();
}

// The Newton form keeps whatever result controls are shown.
void WorkbenchSession::RadioButton3Click()
{
    const Command command(*this);
    selectForm(SelectedForm::Newton, messages::kNewtonHeading);
    // Unlike the other two forms, Clear is not called, so the toggles and the estimate stay as
    // they are.
    emptyMemo();
}

// ---- the count panel ----

void WorkbenchSession::setCountText(const std::string& text)
{
    const Command command(*this);
    m_screen.countText = text;
}

void WorkbenchSession::Button1Click()
{
    const Command command(*this);
    m_screen.countPanel = false;
    // Hidden first, so an invalid count leaves the panel closed while the count window shows.
    const CountOutcome outcome = confirmPointCount(m_state, m_screen.nodes, m_screen.countText);
    if (!outcome.valid) {
        m_screen.nodeTable = false;
        m_screen.nodeTableCaption = false;
        notify();
        m_windows.showCountWindow();
        return;
    }
    m_screen.computeButton = true;
    m_screen.clearTableButton = true;
    m_screen.nodeTable = true;
    m_screen.memoShown = true;
    m_screen.heading.visible = true;
    m_screen.nodeTableCaption = true;
    m_screen.forms.group = true;
    m_screen.forms.newton = true;
    m_screen.forms.lagrange = true;
    m_screen.forms.powers = outcome.powersOffered;
    // Without the powers button, Lagrange and Newton move to 59 and 191; with it they sit at 19
    // and 239.
    m_screen.forms.lagrangeLeft = outcome.powersOffered ? 19 : 59;
    m_screen.forms.newtonLeft = outcome.powersOffered ? 239 : 191;
}

void WorkbenchSession::Button2Click()
{
    const Command command(*this);
    m_screen.countPanel = false;
    switch (cancelPointCount(m_state, m_screen.countText)) {
    case CountCancelled::HideTableAndFormula:
        m_screen.nodeTable = false;
        m_screen.formulaPicture = false;
        m_screen.formulaCaption.visible = false;
        break;
    case CountCancelled::ShowTable: m_screen.nodeTable = true; break;
    case CountCancelled::HideTable: m_screen.nodeTable = false; break;
    }
}

// ---- the node table ----

void WorkbenchSession::StringGrid1GetEditText()
{
    const Command command(*this);
    Clear();
    m_screen.menu.valueAtPoint = false;
    m_windows.emptyValueWindow();
    // Run after Clear so the Compute count and the polynomial go with the results they belonged
    // to.
    startNodeEdit(m_state);
}

void WorkbenchSession::StringGrid1SetEditText(int col, int row, const std::string& text)
{
    const Command command(*this, false);
    m_screen.nodes.setCell(col, row, text);
    // Node i is column i+1, so the preview looks at the edited node's column.
    previewFunctionValue(m_state, m_screen.nodes, col);
}

void WorkbenchSession::setNode(int i, const std::string& text)
{
    const Command command(*this);
    // Replays the cell editor opening and then the typed text. For example, setNode(0, "1.5")
    // writes column 1, row 0.
    StringGrid1GetEditText();
    StringGrid1SetEditText(i + 1, 0, text);
}

void WorkbenchSession::setNodeValue(int i, const std::string& text)
{
    const Command command(*this);
    StringGrid1GetEditText();
    StringGrid1SetEditText(i + 1, 1, text);
}

void WorkbenchSession::Button5Click()
{
    const Command command(*this);
    clearNodeTable(m_state, m_screen.nodes);
    Clear();
}

void WorkbenchSession::applyNodeTable(const NodeTable& table)
{
    const Command command(*this);
    // The count as typed into the count panel and confirmed there.
    m_screen.countText = std::to_string(table.count());
    Button1Click();
    // Typing into a cell starts with its editor opening.
    StringGrid1GetEditText();
    writeNodeTable(m_state, m_screen.nodes, table);
}

void WorkbenchSession::applyGeneratedGrid(const GridGeneration& grid)
{
    const Command command(*this);
    applyNodeTable(*grid.table);
    noteGridWritten(m_state, grid);
}

void WorkbenchSession::applyFormulaGrid(const GridGeneration& grid, const std::string& formula)
{
    const Command command(*this);
    // Switches to the table task before the grid and its formula are written.
    N9Click();
    applyGeneratedGrid(grid);
    noteFormulaWritten(m_state, formula, m_screen.nodes);
}

void WorkbenchSession::noteTypedFormula(const std::string& formula)
{
    noteFormulaWritten(m_state, formula, m_screen.nodes);
}

bool WorkbenchSession::refused(const NodeTableReading& reading)
{
    // A reading without a table carries the message to show instead.
    if (reading.table)
        return false;
    showMessage(reading.message);
    return true;
}

void WorkbenchSession::openNodeTableFile(const std::string& path)
{
    const Command command(*this);
    const NodeTableReading reading = readNodeTableFile(path);
    if (refused(reading))
        return;
    // The table task is entered only after the file has been read; a refused file leaves the task
    // as it was.
    N9Click();
    applyNodeTable(*reading.table);
}

void WorkbenchSession::pasteNodeTable(const std::string& text)
{
    const Command command(*this);
    const NodeTableReading reading = readNodeTable(text);
    if (refused(reading))
        return;
    applyNodeTable(*reading.table);
}

std::string WorkbenchSession::copiedNodeCells(const std::optional<CellBlock>& selected) const
{
    const MemoryGrid& nodes = m_screen.nodes;
    // Without a selection of more than one cell, the whole node table is copied. For example, a
    // single selected cell {2,2,1,1} still copies columns 1..colCount-1 and rows 0..rowCount-1.
    CellBlock block{1, nodes.colCount() - 1, 0, nodes.rowCount() - 1};
    if (selected && (selected->lastCol > selected->firstCol || selected->lastRow > selected->firstRow))
        block = *selected;
    return nodeCellsText(nodes, block.firstCol, block.lastCol, block.firstRow, block.lastRow);
}

// ---- the table's history ----

// The values of the function task are the function's at the abscissas, not
// the user's: they are left out and come back with the next Compute.  The
// count panel open over the table counts as the table shown, so that
// "Ввод количества точек" and its OK with the same count are no steps.
TableSnapshot WorkbenchSession::tableSnapshot() const
{
    TableSnapshot table;
    // Zero marks the table task or no task.
    table.formula = m_state.FunctionTask ? m_state.FormulaIndex : 0;
    table.tableTask = m_state.TableTask;
    table.shown = m_screen.nodeTable || m_screen.countPanel;
    const MemoryGrid& nodes = m_screen.nodes;
    // Columns beyond kMaxPoints never hold text, so they are left out of the snapshot.
    const int count = std::min(nodes.colCount() - 1, kMaxPoints);
    for (int col = 1; col <= count; ++col) {
        table.abscissas.push_back(nodes.cell(col, 0));
        if (m_state.TableTask)
            table.values.push_back(nodes.cell(col, 1));
    }
    table.typedFormula = heldFormula(m_state, nodes).value_or(std::string());
    return table;
}

// A history that cannot grow any more (no memory) is forgotten rather than
// letting the command that ended fail.
void WorkbenchSession::noteTable() noexcept
{
    try {
        m_history.note(tableSnapshot());
    } catch (...) {
        m_history = TableHistory();
    }
}

// The task first (the chooser's answer or the table task, as the menu gives
// them), then the count as confirmed in the count panel and the texts as
// typed; a table that was not on the screen comes back with the count
// panel open over it.
void WorkbenchSession::restoreTable(const TableSnapshot& table)
{
    if (table.formula > 0) {
        // Re-choosing the same function would reset the window, so that step is skipped. The
        // layout is set first, which N7Click would otherwise do after its chooser.
        if (!m_state.FunctionTask || m_state.FormulaIndex != table.formula) {
            layoutNodeTable(176, 538);
            functionChosen(table.formula);
        }
    } else if (!m_state.TableTask) {
        N9Click();
    }
    const int count = static_cast<int>(table.abscissas.size());
    m_screen.countText = std::to_string(count);
    // Fewer than kMinPoints abscissas, or a table that was off screen, comes back with the count
    // panel open instead.
    if (table.shown && count >= kMinPoints) {
        Button1Click();
        StringGrid1GetEditText();
    } else {
        N2Click();
    }
    for (int i = 0; i < count; ++i) {
        m_screen.nodes.setCell(i + 1, 0, table.abscissas[static_cast<std::size_t>(i)]);
        // Guards against a snapshot taken under the function task, whose values list is empty.
        if (m_state.TableTask && static_cast<std::size_t>(i) < table.values.size())
            m_screen.nodes.setCell(i + 1, 1, table.values[static_cast<std::size_t>(i)]);
    }
    if (!table.typedFormula.empty())
        noteFormulaWritten(m_state, table.typedFormula, m_screen.nodes);
}

void WorkbenchSession::asOneChange(const std::function<void()>& change)
{
    // Runs change inside one Command on the session, so the handlers it calls nest within it.
    const Command command(*this);
    change();
}

void WorkbenchSession::undoTableChange()
{
    const Command command(*this, false);
    // The table as it stands now is passed along with the step. Afterwards the history is told
    // what restoreTable actually left on the screen.
    if (const std::optional<TableSnapshot> table = m_history.undo(tableSnapshot())) {
        restoreTable(*table);
        m_history.restored(tableSnapshot());
    }
}

void WorkbenchSession::redoTableChange()
{
    const Command command(*this, false);
    if (const std::optional<TableSnapshot> table = m_history.redo(tableSnapshot())) {
        restoreTable(*table);
        m_history.restored(tableSnapshot());
    }
}

}  // namespace tabulon
