#include "session.h"

#include "core/compute.h"
#include "core/estimate.h"
#include "core/node_entry.h"
#include "core/plot_model.h"
#include "core/result_file.h"
#include "core/value_at_point.h"
#include "core/workbench_commands.h"

#include <numtext/numtext.h>

namespace tabulon::cli {

namespace {

// The texts of the two message windows, their lines joined by "\n".
constexpr const char* kDomainWindowText = "Введено значение аргумента,не входящее \nв область определения фукции";
constexpr const char* kCountWindowText = "Введите положительное число,\nне превышающее 50";
constexpr const char* kNoPointText = "Введите значение точки.";

// Grid sizes as the window designs them; the node count resizes the node table.
constexpr int kDesignNodeColumns = 5;
constexpr int kDesignTableSize = 10;

// Types `text` into a cell one character at a time, as the grid's editor
// receives it; after every key the function task shows the value under it.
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
        previewFunctionValue(state, nodes, col);
    }
}

std::string stopMessage(const ComputeOutcome& outcome)
{
    switch (outcome.stop) {
    case ComputeOutcome::Stop::DomainWindow:
        return kDomainWindowText;
    case ComputeOutcome::Stop::CountWindow:
        return kCountWindowText;
    case ComputeOutcome::Stop::Message:
    case ComputeOutcome::Stop::Finished:
        break;
    }
    return outcome.message;
}

SessionResult failure(std::string message) { return {false, {}, std::move(message), {}}; }

SessionResult run(const Options& options)
{
    WorkbenchState state;
    MemoryGrid nodes(kDesignNodeColumns, 2);
    MemoryGrid differences(kDesignTableSize, kDesignTableSize);
    MemoryGrid extended(kDesignTableSize, kDesignTableSize);
    nodes.setCell(0, 0, "   X");
    nodes.setCell(0, 1, "   Y");

    if (options.ys)
        enterTableTask(state, nodes);
    else
        enterFunctionTask(state, options.function);

    const int n = static_cast<int>(options.xs.size());
    if (!confirmPointCount(state, nodes, std::to_string(n)).valid)
        return failure(kCountWindowText);

    for (int i = 0; i < n; ++i) {
        typeIntoCell(state, nodes, i + 1, 0, options.xs[i]);
        if (options.ys)
            typeIntoCell(state, nodes, i + 1, 1, (*options.ys)[i]);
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
        if (options.point->empty())
            return failure(kNoPointText);
        if (const auto line = valueLine(state, numtext::firstDotToComma(*options.point)))
            result.lines.push_back(*line);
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
