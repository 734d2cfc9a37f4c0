// The plot's numbers: the largest error against independently computed
// figures, the polynomial as the value window computes it, curves broken at
// poles and gaps, the Chebyshev nodes, the hint and the data file.
#include "core/workbench/compute.h"
#include "core/nodes/node_entry.h"
#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"
#include "core/plot/plot_model.h"
#include "plot_fixture.h"
#include "core/plot/plot_texts.h"
#include "core/functions/formula.h"
#include "core/functions/formula_table.h"
#include "core/functions/test_functions.h"
#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <sstream>

namespace tabulon::plot {
namespace {

using platform::plot::Polyline;
using platform::plot::Series;

const Series& seriesNamed(const platform::plot::Panel& panel, const std::string& legend)
{
    for (const Series& s : panel.series)
        if (s.legend == legend)
            return s;
    throw std::runtime_error("no series " + legend);
}

// Runge's example, f(x) = 1/(1 + 25x^2) on [-1; 1]: the figures are those of
// an independent computation in 40-digit arithmetic, given to the digits
// shown; each of the three forms computes one of them.
struct RungeCase {
    int n;
    SelectedForm form;
    double maxError;      // equally spaced nodes
    double chebyshevMax;  // Chebyshev nodes
    double tolerance;     // half a unit of the last digit given
};

TEST(PlotNumbers, RungeMaximaOnEquallySpacedAndChebyshevNodes)
{
    const RungeCase cases[] = {
        {5, SelectedForm::Powers, 0.4384, 0.4020, 5e-5},
        {11, SelectedForm::Lagrange, 1.9157, 0.1092, 5e-5},
        {21, SelectedForm::Newton, 59.82, 0.0153, 5e-5},
    };
    for (const RungeCase& c : cases) {
        SCOPED_TRACE("N = " + std::to_string(c.n));
        const Computed run(5, uniform(c.n, -1, 1), c.form);
        ASSERT_TRUE(run.outcome.polynomialShown);
        const PlotModel model = run.plot({.compare = true});
        ASSERT_TRUE(model.maximum && model.chebyshevMaximum);
        EXPECT_NEAR(model.maximum->value, c.maxError, c.n == 21 ? 5e-3 : c.tolerance);
        EXPECT_NEAR(model.chebyshevMaximum->value, c.chebyshevMax, c.tolerance);
        // The maxima lie near the ends of the interval, where the curve bends
        // most: the sampling went denser than its 2001 points there.
        EXPECT_GT(std::fabs(model.maximum->at), 0.75);
        EXPECT_GT(model.curves.x.size(), 2001U + c.n);
        // The readout shows the figure.
        EXPECT_THAT(model.scene.panels.at(1).title, testing::HasSubstr("max |f − P| = "));
    }
}

// The curve is drawn from the interpolant through the nodes; every number
// the user reads (the status line, the data file, the largest error) is the
// value window's, to the last digit.
TEST(PlotNumbers, CurveMeetsTheNodesAndEveryReadingIsTheValueWindows)
{
    const Computed runs[] = {
        Computed(0, {"1", "2", "3", "4,5"}, SelectedForm::Powers, {"1", "4", "9", "-2"}),
        Computed(0, {"0,1", "0,3", "0,7", "1,5", "2"}, SelectedForm::Newton, {"1", "2", "0", "1E-5", "3"}),
        Computed(5, uniform(50, -1, 1), SelectedForm::Lagrange),
        Computed(5, uniform(30, -1, 1), SelectedForm::Newton),
        Computed(1, {"-3", "-1", "0", "2", "4"}, SelectedForm::Newton),
    };
    for (const Computed& run : runs) {
        ASSERT_TRUE(run.outcome.polynomialShown);
        const PlotModel model = run.plot();
        const Curves& c = model.curves;
        ASSERT_NE(c.interpolant, nullptr);
        for (std::size_t i = 0; i < model.input.nodeX.size(); ++i) {
            const double x = model.input.nodeX[i];
            const auto k = static_cast<std::size_t>(std::find(c.x.begin(), c.x.end(), x) - c.x.begin());
            ASSERT_LT(k, c.x.size()) << "node " << x << " is not among the samples";
            EXPECT_EQ(c.p[k], model.input.nodeY[i]) << "at node " << x;
        }
        const std::string csv = csvText(model);
        std::istringstream rows(csv);
        std::string row;
        std::getline(rows, row);  // the header
        for (std::size_t k = 0; std::getline(rows, row); ++k) {
            if (k % 37 != 0)
                continue;
            const double value = polynomialValue(run.state, c.x[k]).value();
            // Where it is in sight the drawn curve differs from the form's
            // value by rounding only, far below a pixel.
            const platform::plot::Range view = model.scene.panels.front().yDefault;
            if (value >= view.from && value <= view.to) {
                ASSERT_NEAR(c.p[k], value, 1e-6 * (view.to - view.from)) << "at " << c.x[k];
            }
            const std::string p = row.substr(row.find(';', row.find(';') + 1) + 1);
            ASSERT_EQ(p.substr(0, p.find(';')), numtext::generalText(value)) << "the data file at " << c.x[k];
            const std::string status = pointerText(model, c.x[k]) + "    ";
            const std::size_t from = status.find("P(x) = ");
            ASSERT_NE(from, std::string::npos);
            EXPECT_EQ(status.substr(from, status.find("    ", from) - from),
                      "P(x) = " + platform::plot::shortNumber(value, 6));
        }
        if (model.maximum && !model.maximum->unbounded) {
            const double at = model.maximum->at;
            EXPECT_EQ(model.maximum->value, std::fabs(functionOrNan(run.state.FormulaIndex, at) -
                                                      polynomialValue(run.state, at).value()));
        }
    }
}

// The curves of f and of f − P never join across a pole or a gap of f's
// domain, and a curve ending at a gap reaches down to f's end there.
struct BreakCase {
    int function;
    std::vector<std::string> xs;
    std::vector<double> breaks;  // points no piece may span
    bool unbounded;              // a pole lies between the nodes
};

TEST(PlotNumbers, CurvesAreBrokenAtPolesAndGaps)
{
    const BreakCase cases[] = {
        {1, {"-0,5", "0", "0,5", "1,5", "2"}, {1.0}, true},
        {2, {"1,5", "1,7", "1,9", "2,6", "2,8"}, {2.2}, false},
        {3, {"0,5", "0,8", "1,2", "2", "2,5", "3,3"}, {1.0471975511965976, 3.141592653589793}, true},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE("function " + std::to_string(c.function));
        const Computed run(c.function, c.xs, SelectedForm::Lagrange);
        ASSERT_TRUE(run.outcome.polynomialShown);
        const PlotModel model = run.plot();
        const Series& f = seriesNamed(model.scene.panels.at(0), plot_texts::kFunctions.at(c.function - 1));
        const Series& e = seriesNamed(model.scene.panels.at(1), plot_texts::kError);
        for (const Series* s : {&f, &e}) {
            EXPECT_GE(s->pieces.size(), c.breaks.size() + 1);
            for (const Polyline& piece : s->pieces)
                for (double b : c.breaks)
                    EXPECT_FALSE(piece.front().x < b && piece.back().x > b)
                        << "a piece of " << s->legend << " runs from " << piece.front().x << " to " << piece.back().x;
        }
        EXPECT_EQ(model.maximum->unbounded, c.unbounded);
        if (c.function == 2) {
            // The piece before the gap ends where the radicand reaches zero.
            const auto before = std::find_if(f.pieces.begin(), f.pieces.end(),
                                             [](const Polyline& p) { return p.back().x > 1.9 && p.back().x < 2.2; });
            ASSERT_NE(before, f.pieces.end());
            EXPECT_LT(before->back().y, 1e-3);
        }
    }
}

// A typed formula's curves break at its poles, found among the samples
// (odd and even poles, the end of a domain where f grows without bound),
// and nowhere else: not at a steep but continuous rise, nor at many zeros.
struct FormulaBreakCase {
    const char* formula;
    double from, to;
    int count;                   // equally spaced nodes on [from; to]
    std::vector<double> poles;   // as found, to 1e-9
    std::vector<double> breaks;  // besides the poles, points no piece may span (a domain's end)
};

TEST(PlotNumbers, TypedFormulaBreaksAtItsPolesOnly)
{
    const double halfPi = std::numbers::pi / 2;
    const FormulaBreakCase cases[] = {
        {"1/x", -1, 1, 10, {0}, {}},
        {"tan(x)", -2, 2, 8, {-halfPi, halfPi}, {}},
        {"1/(x^2-0,25)", -1, 1, 10, {-0.5, 0.5}, {}},
        {"1/(x-0,3)^2", -1, 1, 10, {0.3}, {}},
        {"1/sqrt(x)", 0.02, 1, 6, {0}, {}},
        {"sqrt(x)", 0, 1, 6, {}, {0}},
        {"ln(x)", 0.001, 1, 6, {}, {0}},
        {"sin(x)", -3, 3, 9, {}, {}},
        {"sin(300*x)", -1, 1, 9, {}, {}},
        {"atan(1000*x)", -1, 1, 10, {}, {}},
        {"abs(x)-0,001", -1, 1, 10, {}, {}},
        {"exp(-10000000*x^2)", -1, 1, 10, {}, {}},  // a finite spike narrower than a step
    };
    for (const FormulaBreakCase& c : cases) {
        SCOPED_TRACE(c.formula);
        const std::optional<Formula> formula = readFormula(c.formula).formula;
        ASSERT_TRUE(formula);
        const std::vector<std::string> xs = uniform(c.count, c.from, c.to);
        const FormulaValues ys = formulaValues(*formula, xs);
        ASSERT_TRUE(ys.texts) << ys.message;
        Computed run(0, xs, SelectedForm::Lagrange, *ys.texts);
        ASSERT_TRUE(run.outcome.polynomialShown);
        noteFormulaWritten(run.state, c.formula, run.nodes);
        const PlotModel model = run.plot();

        ASSERT_EQ(model.curves.poles.size(), c.poles.size());
        for (std::size_t i = 0; i < c.poles.size(); ++i)
            EXPECT_NEAR(model.curves.poles[i], c.poles[i], 1e-9);
        EXPECT_FALSE(model.curves.polesUnresolved);
        const bool poleInside = std::any_of(c.poles.begin(), c.poles.end(),
                                            [&](double p) { return p >= c.from && p <= c.to; });
        ASSERT_TRUE(model.maximum);
        EXPECT_EQ(model.maximum->unbounded, poleInside);

        std::vector<double> breaks = c.poles;
        breaks.insert(breaks.end(), c.breaks.begin(), c.breaks.end());
        const Series& f = seriesNamed(model.scene.panels.at(0), std::string(plot_texts::kTypedFunction) + c.formula);
        const Series& e = seriesNamed(model.scene.panels.at(1), plot_texts::kError);
        for (const Series* s : {&f, &e}) {
            for (const Polyline& piece : s->pieces)
                for (double b : breaks)
                    EXPECT_FALSE(piece.front().x < b && piece.back().x > b)
                        << "a piece of " << s->legend << " runs from " << piece.front().x << " to " << piece.back().x;
            if (breaks.empty()) {
                EXPECT_EQ(s->pieces.size(), 1u) << s->legend;
            }
        }
    }
}

// The view reaches 5 % of the nodes' span beyond them on each side; the
// samples run from one end of the view to the other.
TEST(PlotNumbers, ViewReachesFivePercentBeyondTheNodes)
{
    const Computed runs[] = {
        Computed(5, uniform(5, -1, 1), SelectedForm::Lagrange),
        Computed(0, {"2", "3", "7"}, SelectedForm::Newton, {"1", "-1", "4"}),
        Computed(1, {"-3", "-1", "0", "2", "4"}, SelectedForm::Lagrange),
    };
    for (const Computed& run : runs) {
        const PlotModel model = run.plot();
        const Curves& c = model.curves;
        const auto [lowest, highest] = std::minmax_element(model.input.nodeX.begin(), model.input.nodeX.end());
        ASSERT_EQ(c.from, *lowest);
        ASSERT_EQ(c.to, *highest);
        const double margin = 0.05 * (c.to - c.from);
        EXPECT_DOUBLE_EQ(c.viewFrom, c.from - margin);
        EXPECT_DOUBLE_EQ(c.viewTo, c.to + margin);
        EXPECT_EQ(c.x.front(), c.viewFrom);
        EXPECT_EQ(c.x.back(), c.viewTo);
        EXPECT_EQ(model.scene.x, (platform::plot::Range{c.viewFrom, c.viewTo}));
    }
}

// Every chord of P drawn inside the first view lies within 5·10^-4 of the
// view's height (about a third of a pixel) of the curve at its midpoint.
TEST(PlotNumbers, DrawnChordsOfPFollowTheCurve)
{
    const Computed runs[] = {
        Computed(5, uniform(11, -1, 1), SelectedForm::Lagrange),
        Computed(5, uniform(21, -1, 1), SelectedForm::Newton),
        Computed(5, uniform(50, -1, 1), SelectedForm::Lagrange),
        Computed(1, {"-0,5", "0", "0,5", "1,5", "2"}, SelectedForm::Lagrange),
        Computed(3, {"0,5", "0,8", "1,2", "2", "2,5", "3,3"}, SelectedForm::Newton),
        Computed(0, {"0", "0,1", "0,2", "3", "7", "7,5"}, SelectedForm::Powers, {"0", "5", "-3", "2", "1", "0"}),
    };
    for (const Computed& run : runs) {
        const PlotModel model = run.plot();
        ASSERT_NE(model.curves.interpolant, nullptr);
        const Interpolant& p = *model.curves.interpolant;
        const platform::plot::Panel& upper = model.scene.panels.front();
        const platform::plot::Range x = model.scene.x;
        const platform::plot::Range y = upper.yDefault;
        const double tolerance = 5e-4 * (y.to - y.from);
        const auto inView = [&](const platform::plot::Point& a) {
            return a.x >= x.from && a.x <= x.to && a.y >= y.from && a.y <= y.to;
        };
        const Series& drawn = upper.series.at(run.state.FormulaIndex != 0 ? 1 : 0);
        ASSERT_EQ(drawn.colour, platform::plot::Colour::Blue);
        std::size_t chords = 0;
        double worst = 0;
        for (const Polyline& piece : drawn.pieces)
            for (std::size_t i = 1; i < piece.size(); ++i) {
                if (!inView(piece[i - 1]) || !inView(piece[i]))
                    continue;
                const double middle = (piece[i - 1].x + piece[i].x) / 2;
                worst = std::max(worst, std::fabs(p(middle) - (piece[i - 1].y + piece[i].y) / 2));
                ++chords;
            }
        EXPECT_GT(chords, 1000U);
        EXPECT_LE(worst, tolerance) << "nodes " << model.input.nodeX.size() << ", function " << run.state.FormulaIndex;
    }
}

// However long the nodes' interval, a plot costs about the same: poles are
// looked for one step of the grid at a time, and those closer together than
// the samples can show are not drawn; the samples are capped.  An interval
// whose view does not fit the doubles gives no samples at all.
TEST(PlotNumbers, CostIsBoundedWhateverTheNodes)
{
    for (const std::vector<std::string>& xs :
         {std::vector<std::string>{"1", "1000"}, {"1", "1E7"}, {"1", "1E9"}, {"0,5", "1E15"}}) {
        SCOPED_TRACE(xs.back());
        const Computed run(3, xs, SelectedForm::Lagrange);
        ASSERT_TRUE(run.outcome.polynomialShown);
        const PlotModel model = run.plot();
        SamplingInput input = model.input;
        std::size_t evaluated = 0;
        input.polynomial = [&evaluated, p = model.input.polynomial](std::span<const double> at, std::span<double> out) {
            evaluated += at.size();
            p(at, out);
        };
        const Curves curves = sampleCurves(input);
        const Maximum maximum = maxError(curves, input, false);
        EXPECT_LE(curves.x.size(), kMaxSamples);
        EXPECT_LE(curves.poles.size(), 2U);
        EXPECT_TRUE(curves.polesUnresolved);
        EXPECT_TRUE(maximum.unbounded);
        EXPECT_LE(evaluated, 100U) << "P as the value window computes it is for readings only";
        EXPECT_THAT(model.scene.panels.at(0).title, testing::HasSubstr(plot_texts::kPolesTooDense));
        // Nothing of f is drawn where its poles crowd.
        EXPECT_TRUE(seriesNamed(model.scene.panels.at(0), plot_texts::kFunctions[2]).pieces.empty());
        EXPECT_TRUE(seriesNamed(model.scene.panels.at(1), plot_texts::kError).pieces.empty());
    }

    const double inf = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& xs : {std::vector<double>{1, inf}, {-1e308, 1e308}, {1, 1e300}, {1, 1 + 1e-15}}) {
        SamplingInput input;
        input.nodeX = xs;
        input.nodeY = {1, 2};
        input.function = 3;
        input.polynomial = [](std::span<const double>, std::span<double>) { FAIL() << "nothing to sample"; };
        const Curves curves = sampleCurves(input);
        EXPECT_FALSE(curves.drawable()) << xs.back();
        EXPECT_TRUE(curves.poles.empty());
    }
}

// Numbers a picture cannot hold give a scene that says so, and nothing else.
TEST(PlotNumbers, APlotThatCannotBeDrawnSaysSo)
{
    const Computed run(0, {"1", "2"}, SelectedForm::Lagrange, {"1E308", "-1E308"});
    ASSERT_TRUE(run.outcome.polynomialShown);
    const PlotModel model = run.plot();
    EXPECT_TRUE(model.scene.failed);
    EXPECT_EQ(model.scene.hint, plot_texts::kUndrawable);
    EXPECT_TRUE(model.empty);
    EXPECT_EQ(csvText(model), "");
}

// While the node table holds exactly the nodes a generated grid wrote, the
// plot is about the grid's interval: the comparison's Chebyshev nodes are
// the user's own.  Typed by hand, the same texts span a narrower interval.
TEST(PlotNumbers, AGeneratedGridKeepsItsInterval)
{
    const GridGeneration grid = generateGrid({"-1", "1", "5", NodeSpacing::Chebyshev});
    ASSERT_TRUE(grid.table);
    for (const bool generated : {true, false}) {
        SCOPED_TRACE(generated ? "generated" : "typed");
        Computed run(5, grid.table->abscissas, SelectedForm::Lagrange);
        if (generated)
            noteGridWritten(run.state, grid);
        const PlotModel model = run.plot({.compare = true});
        const std::string readout = model.scene.panels.at(1).title;
        if (generated) {
            EXPECT_THAT(readout, testing::HasSubstr("на [-1; 1]"));
            EXPECT_THAT(readout, testing::HasSubstr("по узлам Чебышёва: max |f − P| = 0,40202"));
            EXPECT_NEAR(model.maximum->value, model.chebyshevMaximum->value, 1e-12);
        } else {
            EXPECT_THAT(readout, testing::HasSubstr("на [-0,951057; 0,951057]"));
            EXPECT_THAT(readout, testing::HasSubstr("по узлам Чебышёва: max |f − P| = 0,38176"));
        }
    }
    // One node typed over: the table no longer holds the grid.
    Computed edited(5, grid.table->abscissas, SelectedForm::Lagrange);
    noteGridWritten(edited.state, grid);
    edited.nodes.setCell(3, 0, "0,1");
    EXPECT_EQ(heldGridInterval(edited.state, edited.nodes), std::nullopt);
    edited.nodes.setCell(3, 0, grid.table->abscissas[2]);
    EXPECT_EQ(heldGridInterval(edited.state, edited.nodes), (std::pair<double, double>{-1, 1}));
}

// The upper title names the form and the nodes: a generated grid by its kind
// and interval (the count in its Russian form), typed nodes by their count,
// with the plotted interval in the function task only.
TEST(PlotTitles, NameTheFormAndTheNodes)
{
    struct Case {
        int function;
        std::optional<GridRequest> grid;  // none: typed nodes
        std::vector<std::string> typed;
        SelectedForm form;
        const char* title;
    };
    const std::vector<Case> cases = {
        {5, GridRequest{"-1", "1", "11", NodeSpacing::Uniform}, {}, SelectedForm::Lagrange,
         "Многочлен Лагранжа, 11 равноотстоящих узлов на [-1; 1]"},
        {5, GridRequest{"-1", "1", "21", NodeSpacing::Chebyshev}, {}, SelectedForm::Newton,
         "Многочлен Ньютона, 21 узел Чебышёва на [-1; 1]"},
        {0, GridRequest{"0", "2,5", "3", NodeSpacing::Uniform}, {}, SelectedForm::Powers,
         "Многочлен по степеням х, 3 равноотстоящих узла на [0; 2,5]"},
        {0, std::nullopt, {"1", "2", "4", "7", "8"}, SelectedForm::Lagrange, "Многочлен Лагранжа, 5 узлов"},
        {4, std::nullopt, {"-0,5", "0,25"}, SelectedForm::Newton, "Многочлен Ньютона, 2 узла на [-0,5; 0,25]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        GridGeneration grid;
        if (c.grid) {
            grid = generateGrid(*c.grid);
            ASSERT_TRUE(grid.table);
        }
        const std::vector<std::string>& xs = c.grid ? grid.table->abscissas : c.typed;
        std::vector<std::string> ys;
        for (std::size_t i = 0; c.function == 0 && i < xs.size(); ++i)
            ys.push_back(std::to_string(i * i));
        Computed run(c.function, xs, c.form, ys);
        if (c.grid)
            noteGridWritten(run.state, grid);
        ASSERT_TRUE(run.outcome.polynomialShown);
        EXPECT_EQ(run.plot().scene.panels.at(0).title, c.title);
    }
}

// The model keeps its own copy of the polynomial: a later Compute on the
// same state does not change what it reads out.
TEST(PlotNumbers, TheModelKeepsItsOwnPolynomial)
{
    Computed run(0, {"1", "2", "3"}, SelectedForm::Lagrange, {"1", "4", "9"});
    const PlotModel model = run.plot();
    const std::string status = pointerText(model, 2.5);
    const std::string csv = csvText(model);
    EXPECT_THAT(status, testing::HasSubstr("P(x) = 6,25"));
    run.nodes.setCell(2, 1, "-4");
    WorkbenchGrids grids{run.nodes, run.differences, run.extended};
    ASSERT_TRUE(computeCommand(run.state, grids).polynomialShown);
    EXPECT_EQ(pointerText(model, 2.5), status);
    EXPECT_EQ(csvText(model), csv);
}

TEST(PlotNumbers, ChebyshevNodesLieInsideInIncreasingOrder)
{
    for (const auto& [a, b] : {std::pair{-1.0, 1.0}, std::pair{2.0, 5.0}, std::pair{-1e-3, 3e-3}}) {
        for (int n = 1; n <= 50; ++n) {
            const std::vector<double> x = chebyshevNodes(n, a, b);
            ASSERT_EQ(x.size(), static_cast<std::size_t>(n));
            EXPECT_GT(x.front(), a) << n;
            EXPECT_LT(x.back(), b) << n;
            EXPECT_TRUE(std::is_sorted(x.begin(), x.end(), std::less_equal<>())) << n;
            // The interpolant takes the given values at its nodes.
            std::vector<double> y;
            for (double v : x)
                y.push_back(std::sin(v));
            const ChebyshevInterpolant interpolant(n, a, b, y);
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(interpolant(x[k]), y[k]);
        }
    }
    // Symmetric about the middle, the middle node exactly there.
    EXPECT_EQ(chebyshevNodes(1, -1, 1).front(), 0.0);
    const std::vector<double> eleven = chebyshevNodes(11, -1, 1);
    for (std::size_t k = 0; k < eleven.size(); ++k)
        EXPECT_EQ(eleven[k], -eleven[eleven.size() - 1 - k]);
}

TEST(PlotNumbers, WithoutAPolynomialOnlyTheHint)
{
    Computed run(5, uniform(5, -1, 1), SelectedForm::Lagrange);
    const PlotModel model = buildPlot(run.state, run.nodes, {false, std::nullopt}, {});
    EXPECT_TRUE(model.empty);
    EXPECT_EQ(model.scene.hint, plot_texts::kHint);
    EXPECT_EQ(csvText(model), "");

    // A Compute that stopped on its checks builds nothing either.
    const Computed stopped(1, {"0", "1", "2"}, SelectedForm::Lagrange);
    EXPECT_FALSE(stopped.outcome.polynomialShown);
    EXPECT_TRUE(stopped.plot().empty);
}

TEST(PlotNumbers, EstimateAndDataFile)
{
    const Computed run(0, {"1", "2", "3"}, SelectedForm::Lagrange, {"1", "4", "9"});
    const PlotModel model = run.plot();
    ASSERT_EQ(model.scene.panels.size(), 1U);  // a table has no error panel
    const std::string csv = csvText(model);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "x;f;P;f-P");
    // The nodes are among the rows: x;(no f);P;(no f - P).
    EXPECT_NE(csv.find("\n2;;4;\n"), std::string::npos);
    EXPECT_NE(csv.find("\n3;;9;\n"), std::string::npos);
    EXPECT_EQ(csv.find('.'), std::string::npos) << "numbers are written with the decimal comma";
    EXPECT_EQ(static_cast<std::size_t>(std::count(csv.begin(), csv.end(), '\n')), model.curves.x.size() + 1);

    const Computed runge(5, uniform(7, -1, 1), SelectedForm::Newton);
    const PlotModel withEstimate = buildPlot(runge.state, runge.nodes, {true, 0.0123L}, {.compare = true});
    EXPECT_THAT(withEstimate.scene.panels.at(1).title, testing::HasSubstr("e = 0,0123"));
    const std::string data = csvText(withEstimate);
    EXPECT_EQ(data.substr(0, data.find('\n')), "x;f;P;f-P;P Чебышёва;f-P Чебышёва");
}

}  // namespace
}  // namespace tabulon::plot
