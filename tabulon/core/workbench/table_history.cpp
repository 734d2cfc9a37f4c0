/*
 * Keeps the table seen last plus stacks of earlier and later tables; note records a differing
 * table, while undo and redo first note the current table, then move it across the stacks.
 */
#include "core/workbench/table_history.h"

namespace tabulon {

void TableHistory::note(const TableSnapshot& now)
{
    if (now == m_seen)
        return;
    // At kDepth the oldest step back is dropped before the push, so at most kDepth are kept.
    if (m_back.size() == kDepth)
        m_back.erase(m_back.begin());
    m_back.push_back(std::move(m_seen));
    m_forward.clear();
    m_seen = now;
}

std::optional<TableSnapshot> TableHistory::undo(const TableSnapshot& now)
{
    // Noting first makes edits made since the last note the step undone, not lost.
    note(now);
    if (m_back.empty())
        return std::nullopt;
    m_forward.push_back(std::move(m_seen));
    m_seen = std::move(m_back.back());
    m_back.pop_back();
    return m_seen;
}

std::optional<TableSnapshot> TableHistory::redo(const TableSnapshot& now)
{
    note(now);
    if (m_forward.empty())
        return std::nullopt;
    m_back.push_back(std::move(m_seen));
    m_seen = std::move(m_forward.back());
    m_forward.pop_back();
    return m_seen;
}

}  // namespace tabulon
