// The steps back and forth through the node table's changes (Ctrl+Z and
// Ctrl+Shift+Z).  The workbench shows the history the table as it stands
// after each of its commands; a table that differs from the one seen last
// makes that one a step back.  Typing into one cell is a single command
// that lasts until the next one, so a whole cell edit is one step.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tabulon {

// The node table as the user gave it: the task it belongs to, whether it
// is on the screen, and the texts of its cells.
struct TableSnapshot {
    int formula = 0;         // the test function of the function task; 0 for none
    bool tableTask = false;  // "Интерполирование таблицы"
    bool shown = false;      // the table is on the screen, or the count panel is open to show it
    std::vector<std::string> abscissas;  // row 0, node by node
    std::vector<std::string> values;     // row 1, node by node
    std::string typedFormula;  // the typed f(x) whose nodes and values the texts are; empty for none
    bool operator==(const TableSnapshot&) const = default;
};

class TableHistory {
public:
    // How many steps back are kept; the oldest go first.
    static constexpr std::size_t kDepth = 100;

    explicit TableHistory(TableSnapshot start = {}) : m_seen(std::move(start)) {}

    // The table now: when it differs from the one seen last, that one
    // becomes the latest step back and the steps forward are forgotten.
    void note(const TableSnapshot& now);

    // The table to restore one step back (or forward) from `now`, which is
    // noted first; none when there is no such step.  The workbench then
    // restores it and tells the history what it shows (restored()).
    std::optional<TableSnapshot> undo(const TableSnapshot& now);
    std::optional<TableSnapshot> redo(const TableSnapshot& now);
    void restored(const TableSnapshot& now) { m_seen = now; }

    bool canUndo(const TableSnapshot& now) const { return !m_back.empty() || now != m_seen; }
    bool canRedo(const TableSnapshot& now) const { return !m_forward.empty() && now == m_seen; }

private:
    std::vector<TableSnapshot> m_back;
    std::vector<TableSnapshot> m_forward;
    TableSnapshot m_seen;
};

}  // namespace tabulon
