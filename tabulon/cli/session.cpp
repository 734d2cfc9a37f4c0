#include "session.h"

#include "core/workbench/compute.h"
#include "core/tables/estimate.h"
#include "core/workbench/messages.h"
#include "core/nodes/node_entry.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"
#include "core/plot/lesson_panels.h"
#include "core/plot/plot_model.h"
#include "core/files/result_file.h"
#include "core/solution/latex_document.h"
#include "core/solution/solution.h"
#include "core/functions/formula.h"
#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <map>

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

// The worked solution of the polynomial computed, with the value at the
// point and the estimate when they were printed, to the file of --latex;
// the message when there is none or the file cannot be written.
std::optional<std::string> writeSolution(const WorkbenchState& state, const TextGrid& nodes,
                                         const std::vector<std::string>& memoLines, const std::string& fileName,
                                         const std::optional<PointValue>& point,
                                         const std::optional<std::string>& estimate)
{
    solution::SolutionInput input = solution::solutionInput(state, nodes, memoLines);
    if (point)
        solution::addPointValue(input, point->entry, *point->line);
    if (estimate)
        solution::addEstimate(input, *estimate);
    const solution::DocumentOutcome document = solution::solutionDocument(input);
    if (!document.document)
        return document.message;
    return solution::saveSolutionDocument(fileName, *document.document);
}

// --f: the values of the formula at the abscissas, as texts to type.
FormulaValues formulaOption(const std::string& text, const std::vector<std::string>& abscissas)
{
    FormulaReading reading = readFormula(text);
    if (!reading.formula)
        return {std::nullopt, std::move(reading.message)};
    return formulaValues(*reading.formula, abscissas);
}

// The picture of --plot: the plot window's first view with the lower
// panel asked for, or the view of the error against N.
platform::plot::Scene plotScene(const WorkbenchState& state, const TextGrid& nodes, const plot::ShownResults& shown,
                                PlotPanel panel)
{
    static const std::map<PlotPanel, plot::LowerPanel> lower{{PlotPanel::Error, plot::LowerPanel::Error},
                                                             {PlotPanel::Lebesgue, plot::LowerPanel::Lebesgue},
                                                             {PlotPanel::Omega, plot::LowerPanel::Omega},
                                                             {PlotPanel::Convergence, plot::LowerPanel::Error}};
    plot::PlotModel model = plot::buildPlot(state, nodes, shown, {.lower = lower.at(panel)});
    return panel == PlotPanel::Convergence ? plot::convergenceScene(model) : std::move(model.scene);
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

    // The values: typed (--y), or those of the formula at the nodes, then
    // typed like the others; a file's own values are left aside for --f.
    std::optional<std::vector<std::string>> ys = options.ys;
    if (options.formula) {
        FormulaValues values = formulaOption(*options.formula, table ? table->table->abscissas : options.xs);
        if (!values.texts)
            return failure(values.message);
        ys = std::move(values.texts);
    }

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
        writeNodeTable(state, nodes, options.formula ? NodeTable{table->table->abscissas, {}} : *table->table);
        if (options.grid)
            noteGridWritten(state, generateGrid(*options.grid));
        if (ys)
            for (int i = 0; i < n; ++i)
                typeIntoCell(state, nodes, i + 1, 1, (*ys)[i]);
    } else {
        for (int i = 0; i < n; ++i) {
            typeIntoCell(state, nodes, i + 1, 0, options.xs[i]);
            if (ys)
                typeIntoCell(state, nodes, i + 1, 1, (*ys)[i]);
        }
    }

    selectForm(state, options.form);
    WorkbenchGrids grids{nodes, differences, extended};
    const ComputeOutcome outcome = computeCommand(state, grids);
    if (outcome.stop != ComputeOutcome::Stop::Finished)
        return failure(stopMessage(outcome));

    std::vector<std::string> polynomialLines = outcome.memoLines;
    if (options.format) {
        const solution::LineOutcome line =
            solution::exactPolynomialLine(solution::solutionInput(state, nodes, outcome.memoLines), *options.format);
        if (!line.line)
            return failure(line.message);
        polynomialLines = {*line.line};
    }
    const ResultContent content =
        resultContent(state.PointCount, nodes, polynomialLines, options.form, state.NonUniformGrid, differences);
    SessionResult result{true, resultLines(content, ResultLayout::NewFile), {}, {}};

    std::optional<PointValue> shownPoint;
    if (options.point) {
        const PointValue value = pointValue(state, *options.point);
        if (!value.line)
            return failure(value.message);
        result.lines.push_back(*value.line);
        shownPoint = value;
    }
    std::optional<long double> shownEstimate;
    std::optional<std::string> estimateCaption;
    if (options.estimate && outcome.estimate == ComputeOutcome::Estimate::Offered) {
        const EstimateOutcome estimate = estimateError(state);
        if (!estimate.ok)
            return failure(estimate.message);
        result.lines.push_back(estimate.caption);
        shownEstimate = state.ErrorEstimate;
        estimateCaption = estimate.caption;
    }
    if (options.latexFile)
        if (auto message = writeSolution(state, nodes, outcome.memoLines, *options.latexFile, shownPoint, estimateCaption))
            return failure(*message);
    const plot::ShownResults shown{state.PolynomialShown, shownEstimate};
    if (options.report) {
        const plot::PlotModel model =
            plot::buildPlot(state, nodes, shown, {.compare = true, .spline = true, .brokenLine = true});
        const std::vector<std::string> readouts = plot::reportLines(model);
        result.lines.insert(result.lines.end(), readouts.begin(), readouts.end());
    }
    if (options.plot)
        result.plot = plotScene(state, nodes, shown, options.plotPanel);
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
