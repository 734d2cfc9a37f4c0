#include "session.h"

#include "core/workbench/compute.h"
#include "core/tables/estimate.h"
#include "core/workbench/messages.h"
#include "core/nodes/node_entry.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"
#include "core/plot/plot_model.h"
#include "core/files/result_file.h"
#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

namespace tabulon::cli {

namespace {

// Grid sizes as the window designs them; the node count resizes the node table.
constexpr int kDesignNodeColumns = 5;
constexpr int kDesignTableSize = 10;

// Types `text` into a cell one character at a time, as the grid's editor
// receives it; after every key the function task shows the value under it.
// An unfinished number ("-1E" on the way to "-1E20") brings up the
// conversion-error box; the person closes it and types on, the value cell
// keeping its previous text.  Only a finished text that does not read stops
// the run with its message.
void typeIntoCell(const WorkbenchState& state, TextGrid& nodes, int col, int row, const std::string& text)
{
    std::string typed;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        typed += text.substr(i, n);
        i += n;
        nodes.setCell(col, row, typed);
        try {
            previewFunctionValue(state, nodes, col);
        } catch (const numtext::ConversionError&) {
            if (i == text.size())
                throw;
        }
    }
}

std::string stopMessage(const ComputeOutcome& outcome)
{
    switch (outcome.stop) {
    case ComputeOutcome::Stop::DomainWindow:
        return messages::joined(messages::kDomainWindow);
    case ComputeOutcome::Stop::CountWindow:
        return messages::joined(messages::kCountWindow);
    case ComputeOutcome::Stop::Message:
    case ComputeOutcome::Stop::Finished:
        break;
    }
    return outcome.message;
}

SessionResult failure(std::string message) { return {false, {}, std::move(message), {}}; }

// ---- node tables in one step ----

// The table of --grid or --x-file, made as the window's grid window and
// "Открыть таблицу…" make it; nothing for --x.
std::optional<NodeTableReading> nodeTableOption(const Options& options)
{
    if (options.grid) {
        GridGeneration generation = generateGrid(*options.grid);
        return NodeTableReading{std::move(generation.table), std::move(generation.message)};
    }
    if (options.xFile)
        return readNodeTableFile(*options.xFile);
    return std::nullopt;
}

SessionResult run(const Options& options)
{
    WorkbenchState state;
    MemoryGrid nodes(kDesignNodeColumns, 2);
    MemoryGrid differences(kDesignTableSize, kDesignTableSize);
    MemoryGrid extended(kDesignTableSize, kDesignTableSize);
    nodes.setCell(0, 0, messages::kAbscissaRow);
    nodes.setCell(0, 1, messages::kValueRow);

    const std::optional<NodeTableReading> table = nodeTableOption(options);
    if (table && !table->table)
        return failure(table->message);

    if (options.function == 0)
        enterTableTask(state, nodes);
    else
        enterFunctionTask(state, options.function);

    const int n = table ? table->table->count() : static_cast<int>(options.xs.size());
    const CountOutcome counted = confirmPointCount(state, nodes, std::to_string(n));
    if (!counted.valid)
        return failure(messages::joined(messages::kCountWindow));
    // The window offers no form in powers of x for a file of more nodes.
    if (options.form == SelectedForm::Powers && !counted.powersOffered)
        return failure(powersNodesText());

    if (table) {
        writeNodeTable(state, nodes, *table->table);
        if (options.grid)
            noteGridWritten(state, generateGrid(*options.grid));
        if (options.ys)
            for (int i = 0; i < n; ++i)
                typeIntoCell(state, nodes, i + 1, 1, (*options.ys)[i]);
    } else {
        for (int i = 0; i < n; ++i) {
            typeIntoCell(state, nodes, i + 1, 0, options.xs[i]);
            if (options.ys)
                typeIntoCell(state, nodes, i + 1, 1, (*options.ys)[i]);
        }
    }

    selectForm(state, options.form);
    WorkbenchGrids grids{nodes, differences, extended};
    const ComputeOutcome outcome = computeCommand(state, grids);
    if (outcome.stop != ComputeOutcome::Stop::Finished)
        return failure(stopMessage(outcome));

    const ResultContent content =
        resultContent(state.PointCount, nodes, outcome.memoLines, options.form, state.NonUniformGrid, differences);
    SessionResult result{true, resultLines(content, ResultLayout::NewFile), {}, {}};

    if (options.point) {
        const PointValue value = pointValue(state, *options.point);
        if (!value.line)
            return failure(value.message);
        result.lines.push_back(*value.line);
    }
    std::optional<long double> shownEstimate;
    if (options.estimate && outcome.estimate == ComputeOutcome::Estimate::Offered) {
        const EstimateOutcome estimate = estimateError(state);
        if (!estimate.ok)
            return failure(estimate.message);
        result.lines.push_back(estimate.caption);
        shownEstimate = state.ErrorEstimate;
    }
    if (options.plot)
        result.plot = plot::buildPlot(state, nodes, {outcome.polynomialShown, shownEstimate}, {}).scene;
    return result;
}

}  // namespace

SessionResult runSession(const Options& options)
{
    try {
        return run(options);
    } catch (const numtext::ConversionError& error) {
        return failure(error.what());
    }
}

}  // namespace tabulon::cli
