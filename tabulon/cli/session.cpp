#include "session.h"

#include "core/files/result_file.h"
#include "core/functions/formula.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"
#include "core/plot/lesson_panels.h"
#include "core/plot/plot_model.h"
#include "core/solution/latex_document.h"
#include "core/solution/solution.h"
#include "core/workbench/messages.h"
#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench_session.h"

#include <numtext/numtext.h>

#include <map>

namespace tabulon::cli {

namespace {

// The person at the workbench: chooses the test function in the chooser and
// keeps the first message a window shows; the run stops there.
class Person final : public WorkbenchWindows {
public:
    explicit Person(int function) : m_function(function) {}
    void attach(WorkbenchSession& session) { m_session = &session; }

    // The text of the first window that reported a problem.
    const std::optional<std::string>& message() const { return m_message; }

    void chooseFunction() override { m_session->functionChosen(m_function); }
    void showDomainWindow() override { note(messages::joined(messages::kDomainWindow)); }
    void showCountWindow() override { note(messages::joined(messages::kCountWindow)); }
    void showMessage(const std::string& text) override { note(text); }
    std::optional<std::string> chooseSaveFile(const std::string&) override { return std::nullopt; }
    void showFormula(int) override {}
    void emptyValueWindow() override {}

private:
    void note(const std::string& text)
    {
        if (!m_message)
            m_message = text;
    }

    int m_function;
    WorkbenchSession* m_session = nullptr;
    std::optional<std::string> m_message;
};

// Types `text` into a cell one character at a time, as the grid's editor
// receives it, after the editor has opened on the cell; after every key the
// function task shows the value under it.  An unfinished number ("-1E" on
// the way to "-1E20") brings up the conversion-error box; the person closes
// it and types on, the value cell keeping its previous text.  Only a
// finished text that does not read stops the run with its message.
void typeIntoCell(WorkbenchSession& session, int col, int row, const std::string& text)
{
    session.StringGrid1GetEditText();
    std::string typed;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        typed += text.substr(i, n);
        i += n;
        try {
            session.StringGrid1SetEditText(col, row, typed);
        } catch (const numtext::ConversionError&) {
            if (i == text.size())
                throw;
        }
    }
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

// A click on the radio button of `form`, which runs its command when the
// button becomes the checked one.
void chooseForm(WorkbenchSession& session, SelectedForm form)
{
    if (session.screen().forms.checked == form)
        return;
    switch (form) {
    case SelectedForm::Lagrange: session.RadioButton1Click(); break;
    case SelectedForm::Powers: session.RadioButton2Click(); break;
    case SelectedForm::Newton: session.RadioButton3Click(); break;
    case SelectedForm::None: break;
    }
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

    Person person(options.function);
    WorkbenchSession session(person);
    person.attach(session);
    const WorkbenchScreen& screen = session.screen();

    if (options.function == 0)
        session.N9Click();
    else
        session.N7Click();

    if (options.grid) {
        session.applyGeneratedGrid(generateGrid(*options.grid));
    } else if (table) {
        session.applyNodeTable(options.formula ? NodeTable{table->table->abscissas, {}} : *table->table);
    } else {
        session.setCountText(std::to_string(options.xs.size()));
        session.Button1Click();
    }
    if (person.message())
        return failure(*person.message());
    // The window offers no form in powers of x for a file of more nodes.
    if (options.form == SelectedForm::Powers && !screen.forms.powers)
        return failure(powersNodesText());

    const int n = session.state().PointCount;
    for (int i = 0; i < n; ++i) {
        if (!table)
            typeIntoCell(session, i + 1, 0, options.xs[i]);
        if (ys)
            typeIntoCell(session, i + 1, 1, (*ys)[i]);
    }

    if (options.formula)
        session.noteTypedFormula(*options.formula);
    chooseForm(session, options.form);
    session.Button3Click();
    if (person.message())
        return failure(*person.message());

    std::vector<std::string> polynomialLines = screen.memo;
    if (options.format) {
        const solution::LineOutcome line = solution::exactPolynomialLine(
            solution::solutionInput(session.state(), screen.nodes, screen.memo), *options.format);
        if (!line.line)
            return failure(line.message);
        polynomialLines = {*line.line};
    }
    const ResultContent content = resultContent(session.state().PointCount, screen.nodes, polynomialLines,
                                                screen.forms.checked, session.state().NonUniformGrid,
                                                screen.differenceTable.table);
    SessionResult result{true, resultLines(content, ResultLayout::NewFile), {}, {}};

    std::optional<PointValue> shownPoint;
    if (options.point) {
        const PointValue value = pointValue(session.state(), *options.point);
        if (!value.line)
            return failure(value.message);
        result.lines.push_back(*value.line);
        shownPoint = value;
    }
    std::optional<std::string> estimateCaption;
    if (options.estimate && screen.estimate.button) {
        session.Button6Click();
        if (person.message())
            return failure(*person.message());
        estimateCaption = screen.estimate.value.text;
        result.lines.push_back(*estimateCaption);
    }
    if (options.latexFile)
        if (auto message = writeSolution(session.state(), screen.nodes, screen.memo, *options.latexFile, shownPoint,
                                         estimateCaption))
            return failure(*message);
    const plot::ShownResults shown{session.polynomialShown(), session.shownEstimate()};
    if (options.report) {
        const plot::PlotModel model = plot::buildPlot(session.state(), screen.nodes, shown,
                                                      {.compare = true, .spline = true, .brokenLine = true, .report = true});
        const std::vector<std::string> readouts = plot::reportLines(model);
        result.lines.insert(result.lines.end(), readouts.begin(), readouts.end());
    }
    if (options.plot)
        result.plot = plotScene(session.state(), screen.nodes, shown, options.plotPanel);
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
