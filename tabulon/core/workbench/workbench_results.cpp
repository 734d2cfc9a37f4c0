// The workbench's commands on results: Compute, the show/hide toggles of
// the difference tables, the error estimate and the result file.
#include "core/workbench/workbench_session.h"

#include "core/tables/estimate.h"
#include "core/workbench/messages.h"
#include "core/workbench/workbench_commands.h"

namespace tabulon {

WorkbenchGrids WorkbenchSession::grids()
{
    // Bundles the node grid with the two result tables so computeCommand gets all three in one
    // argument.
    return {m_screen.nodes, m_screen.differenceTable.table, m_screen.estimate.table};
}

void WorkbenchSession::compute() { Button3Click(); }

void WorkbenchSession::Button3Click()
{
    const Command command(*this);
    WorkbenchGrids all = grids();
    const ComputeOutcome outcome = computeCommand(m_state, all);
    // A count that is not confirmed stops the command before any menu item or the memo changes.
    // Observers hear of the state before the count window opens.
    if (outcome.stop == ComputeOutcome::Stop::CountWindow) {
        notify();
        m_windows.showCountWindow();
        return;
    }
    // Done before any check in the command's own terms; nothing the checks
    // and the forms did depends on them.
    m_screen.menu.saveResult = true;
    m_screen.menu.valueAtPoint = true;
    // Clears the memo and marks the estimate as not shown; applyComputeOutcome may then refill the
    // memo.
    emptyMemo();
    m_screen.estimate.value.text = messages::kErrorPrefix;
    applyComputeOutcome(outcome);
}

void WorkbenchSession::applyComputeOutcome(const ComputeOutcome& outcome)
{
    DifferenceTableScreen& differences = m_screen.differenceTable;
    // Each optional text is written only when the outcome carries it, and otherwise the caption
    // stays as it was.
    if (outcome.heading)
        m_screen.heading.text = *outcome.heading;
    if (outcome.diffToggleFirstLine)
        differences.firstLine.text = *outcome.diffToggleFirstLine;
    if (outcome.diffToggleCaption)
        differences.caption.text = *outcome.diffToggleCaption;
    if (outcome.polynomialShown) {
        // showMemo also drops m_estimateShown, since any estimate belonged to the old polynomial.
        showMemo(outcome.memoLines);
        m_screen.heading.visible = true;
        m_screen.memoShown = true;
    }
    if (outcome.diffToggleShown) {
        differences.button = true;
        differences.caption.visible = true;
        differences.firstLine.visible = true;
    }
    switch (outcome.estimate) {
    case ComputeOutcome::Estimate::Unchanged: break;
    case ComputeOutcome::Estimate::Hidden: m_screen.estimate.hide(); break;
    case ComputeOutcome::Estimate::Offered:
        m_screen.estimate.button = true;
        m_screen.estimate.heading.visible = true;
        m_screen.estimate.underHeading = true;
        break;
    }

    switch (outcome.stop) {
    case ComputeOutcome::Stop::Finished:
    // CountWindow cannot reach this point from Button3Click, which has already returned on it.
    case ComputeOutcome::Stop::CountWindow: break;
    case ComputeOutcome::Stop::Message: showMessage(outcome.message); break;
    case ComputeOutcome::Stop::DomainWindow:
        notify();
        m_windows.showDomainWindow();
        // Node i lives in column i+1 because column 0 holds the headings. For example, domainNode
        // 2 empties column 3.
        m_screen.nodes.setCell(outcome.domainNode + 1, 0, "");
        m_screen.nodes.setCell(outcome.domainNode + 1, 1, "");
        break;
    }
}

// ---- difference tables and the estimate ----

void WorkbenchSession::Button4Click()
{
    const Command command(*this);
    // The click count lives in the state, so selectForm and reopenPointCount can put it back to
    // hidden.
    const bool shown = clickToggle(m_state.DiffTableClicks[0]);
    m_screen.differenceTable.tableShown = shown;
    m_screen.differenceTable.firstLine.text = toggleCaption(shown);
}

void WorkbenchSession::showExtendedTableToggle(bool shown)
{
    m_screen.estimate.tableShown = shown;
    m_screen.estimate.toggleFirstLine.text = toggleCaption(shown);
    m_screen.estimate.toggle.text = extendedTableCaption(shown);
}

void WorkbenchSession::Button6Click()
{
    const Command command(*this);
    EstimateScreen& screen = m_screen.estimate;
    // Hidden first, so a refused estimate leaves no old value on screen.
    screen.value.visible = false;
    const EstimateOutcome estimate = estimateError(m_state);
    if (!estimate.ok) {
        showMessage(estimate.message);
        return;
    }
    screen.value.text = estimate.caption;
    screen.value.visible = true;
    m_estimateShown = true;
    m_resultsChanged = true;
    // Reads the parity without adding a click, so the toggle keeps the state the user left it in.
    const bool shown = shownAfter(m_state.DiffTableClicks[1]);
    showExtendedTableToggle(shown);
    if (!shown) {
        screen.toggle.visible = true;
        screen.toggleButton = true;
    }
}

void WorkbenchSession::Button7Click()
{
    const Command command(*this);
    showExtendedTableToggle(clickToggle(m_state.DiffTableClicks[1]));
}

// ---- the result file ----

void WorkbenchSession::N8Click()
{
    const Command command(*this);
    // A Compute offers its fixed name; otherwise m_saveName keeps the name chosen last.
    if (const auto name = saveNameOffered(m_state))
        m_saveName = *name;
    notify();
    const std::optional<std::string> chosen = m_windows.chooseSaveFile(m_saveName);
    if (chosen)
        m_saveName = *chosen;
    // A cancelled dialog leaves an empty path, and WriteResultFile then writes nothing.
    m_screen.savePath = chosen.value_or("");
    WriteResultFile();
}

void WorkbenchSession::WriteResultFile()
{
    if (m_screen.savePath.empty())
        return;
    writeResultFile(resultFileName(m_screen.savePath), resultContent(), m_state.ComputeCount);
}

ResultContent WorkbenchSession::resultContent() const
{
    // Qualified so that it calls the free function and not this member of the same name.
    return tabulon::resultContent(m_state.PointCount, m_screen.nodes, m_screen.memo, m_screen.forms.checked,
                                  m_state.NonUniformGrid, m_screen.differenceTable.table);
}

}  // namespace tabulon
