/*
 * Keeps the workbench's commands as free functions on WorkbenchState and the node grid, so the
 * session and any other caller change the state the same way. Several helpers group flag resets by
 * command: task choice, count entry, node edits, form choice and table clearing. Each one clears
 * PolynomialShown wherever it changes the nodes or the form. The show/hide toggles keep only a
 * click count, and whether a table is shown is worked out from its parity each time.
 */
#include "core/workbench/workbench_commands.h"

#include "core/workbench/messages.h"

#include <numtext/numtext.h>

#include <algorithm>

namespace tabulon {

void startWorkbench(WorkbenchState& state)
{
    state.FunctionTask = false;
    state.LagrangeMode = true;
    state.NewtonMode = false;
    state.PowersMode = false;
}

void resetToTaskChoice(WorkbenchState& state)
{
    state.PointCountConfirmations = 0;
    state.PolynomialShown = false;
}

void reopenPointCount(WorkbenchState& state)
{
    state.DiffTableClicks[0] = 0;
    state.ComputeCount = 0;
    state.PolynomialShown = false;
}

void forgetPointCount(WorkbenchState& state)
{
    state.PointCount = 0;
    state.PolynomialShown = false;
}

CountCancelled cancelPointCount(const WorkbenchState& state, const std::string& countText)
{
    if (state.PointCountConfirmations == 0)
        return CountCancelled::HideTableAndFormula;
    // Reached only after an OK. A typed "60" with kMaxPoints below 60 gives HideTable, because the
    // node table never grew that wide.
    return numtext::readInt(countText) <= kMaxPoints ? CountCancelled::ShowTable : CountCancelled::HideTable;
}

void startNodeEdit(WorkbenchState& state)
{
    state.ComputeCount = 0;
    state.PolynomialShown = false;
}

std::optional<std::string> saveNameOffered(const WorkbenchState& state)
{
    if (state.ComputeCount != 0)
        return messages::kSaveNameAfterCompute;
    return std::nullopt;
}

void emptyNodeColumns(TextGrid& nodes, int first, int last)
{
    // Column 0 holds the row headings, so first is raised to 1; last is capped at kMaxPoints. For
    // example, first=1 and last=0 (no count yet) empties nothing.
    for (int col = std::max(first, 1); col <= std::min(last, kMaxPoints); ++col) {
        nodes.setCell(col, 0, "");
        nodes.setCell(col, 1, "");
    }
}

void enterTableTask(WorkbenchState& state, TextGrid& nodes)
{
    state.PointCountConfirmations = 0;
    // Uses the old PointCount, so the previous task's cells go before the value row is headed.
    emptyNodeColumns(nodes, 1, state.PointCount);
    nodes.setCell(0, 1, messages::kValueRow);
    state.FormulaIndex = 0;
    state.TableTask = true;
    state.FunctionTask = false;
}

void clearForFunctionChoice(WorkbenchState& state, TextGrid& nodes)
{
    state.PolynomialShown = false;
    emptyNodeColumns(nodes, 1, state.PointCount);
}

std::optional<int> formulaChoice(const std::string& text)
{
    // "3" gives 3; "03", "6", "" or " 3" give nothing.
    if (text.size() == 1 && text[0] >= '1' && text[0] <= '5')
        return text[0] - '0';
    return std::nullopt;
}

bool enterFunctionTask(WorkbenchState& state, int k)
{
    // Read before FunctionTask is set, or every call would report no reset.
    const bool reset = !state.FunctionTask;
    state.FormulaIndex = k;
    state.FunctionTask = true;
    state.TableTask = false;
    return reset;
}

void selectForm(WorkbenchState& state, SelectedForm form)
{
    // The enum holds one form at a time, so exactly one flag comes out true.
    state.LagrangeMode = form == SelectedForm::Lagrange;
    state.PowersMode = form == SelectedForm::Powers;
    state.NewtonMode = form == SelectedForm::Newton;
    state.PolynomialShown = false;
    if (form == SelectedForm::Newton)
        state.DiffTableClicks = {0, 0};
}

void clearNodeTable(WorkbenchState& state, TextGrid& nodes)
{
    state.PolynomialShown = false;
    emptyNodeColumns(nodes, 1, state.PointCount);
    // A refused count larger than kArraySize zeroes only kArraySize entries, so fill_n stays
    // inside the arrays.
    const int stored = std::clamp(state.PointCount, 0, kArraySize);
    std::fill_n(state.LagrangeX.begin(), stored, 0.0);
    std::fill_n(state.LagrangeY.begin(), stored, 0.0);
}

int confirmedPointCount(const WorkbenchState& state)
{
    return state.PointCount >= kMinPoints && state.PointCount <= kMaxPoints ? state.PointCount : 0;
}

bool shownAfter(int clicks) { return clicks % 2 != 0; }

bool clickToggle(int& clicks)
{
    // Clicks go 0→1, which shows the table, then 1→2, which hides it again.
    ++clicks;
    return shownAfter(clicks);
}

std::string toggleCaption(bool shown) { return shown ? messages::kHide : messages::kShow; }

std::string extendedTableCaption(bool shown)
{
    return toggleCaption(shown) + "\r" + messages::kExtendedTableLines;
}

}  // namespace tabulon
