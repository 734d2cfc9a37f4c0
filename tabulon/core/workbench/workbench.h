// The one way into the workbench for every window but the main one: the
// chooser, the two error windows, the value window, the node-grid window
// and the plot reach the workbench only through this interface, and learn
// of its changes through WorkbenchObserver.  A command given here is
// carried out as the main window's own commands are, through the same
// rules, and the main window shows the result.
#pragma once

#include "core/workbench/workbench_screen.h"
#include "core/workbench/workbench_state.h"

#include <functional>
#include <optional>
#include <string>

namespace tabulon {

struct GridGeneration;
struct NodeTable;

class WorkbenchObserver {
public:
    // Called after each command, and before a command opens a window.
    // `resultsChanged`: since the last call the polynomial's text was
    // written or emptied, or an error estimate was shown.
    virtual void workbenchChanged(bool resultsChanged) = 0;

protected:
    ~WorkbenchObserver() = default;
};

class Workbench {
public:
    virtual const WorkbenchState& state() const = 0;
    virtual const WorkbenchScreen& screen() const = 0;

    // The polynomial of the current data is on the screen, and the error
    // estimate shown for it.
    virtual bool polynomialShown() const = 0;
    virtual std::optional<long double> shownEstimate() const = 0;

    // ---- the answers of the windows the workbench opens ----
    // The chooser's "ОК" with the function its edit names, or none for any
    // other text.  A formula picture that cannot be read throws FileError
    // after the node cells were emptied; the task stays.
    virtual void functionChosen(std::optional<int> k) = 0;
    // The chooser's "Отмена" (its close box tells nothing).
    virtual void functionChoiceCancelled() = 0;
    // The domain window's "OK": the difference table's controls hidden and
    // the polynomial emptied.
    virtual void domainErrorAcknowledged() = 0;
    // The count window's "ОК": the count forgotten, the count panel shown in
    // place of the node table.
    virtual void countErrorAcknowledged() = 0;

    // ---- the node data and Compute ----
    // Confirms the table's count (2..50) as the count panel's OK does, then
    // writes its texts into the cells as typing them does.
    virtual void applyNodeTable(const NodeTable& table) = 0;
    // A grid the grid generator made (it has a table): applied as
    // applyNodeTable does, then remembered with its interval for as long as
    // the node cells hold its texts.
    virtual void applyGeneratedGrid(const GridGeneration& grid) = 0;
    // Node i's abscissa (or its value) becomes `text` as typing it does:
    // the cell's editor opens (the results go), then its text changes.  In
    // the function task an abscissa that is not a number throws
    // ConversionError, the cell keeping the text.
    virtual void setNode(int i, const std::string& text) = 0;
    virtual void setNodeValue(int i, const std::string& text) = 0;
    // "Вычислить".
    virtual void compute() = 0;

    // Observers are told in the order they were added; one removed while
    // others are told is not told any more.
    virtual void addObserver(WorkbenchObserver& observer) = 0;
    virtual void removeObserver(WorkbenchObserver& observer) = 0;

    // ---- exploring ----
    // A generated grid with the values of a typed formula (grid.table holds
    // both rows): "Интерполирование таблицы" is chosen, the table applied
    // as applyGeneratedGrid does, and the formula remembered as f for as
    // long as the table holds the texts written.
    virtual void applyFormulaGrid(const GridGeneration& grid, const std::string& formula) = 0;
    // The node table's texts as they are now are the nodes and the values
    // of `formula` (written one by one, as the command line types them or a
    // dragged node's value follows f).
    virtual void noteTypedFormula(const std::string& formula) = 0;
    // The node table one change back, as "Отменить" in its menu restores it.
    virtual void undoTableChange() = 0;
    // Runs `change`, commands of this interface, as one change of the node
    // table: undone in one step.
    virtual void asOneChange(const std::function<void()>& change) = 0;

protected:
    ~Workbench() = default;
};

}  // namespace tabulon
