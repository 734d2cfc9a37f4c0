// The plot's numbers: the largest error against independently computed
// figures, the polynomial as the value window computes it, curves broken at
// poles and gaps, the Chebyshev nodes, the hint and the data file.
#include "core/workbench/compute.h"
#include "core/nodes/node_entry.h"
#include "core/plot/plot_model.h"
#include "core/plot/plot_texts.h"
#include "core/functions/test_functions.h"
#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tabulon::plot {
namespace {

using platform::plot::Polyline;
using platform::plot::Series;

// A Compute as the window runs it: the task, the count, the texts typed
// into the node table, the form, "Вычислить".
struct Computed {
    WorkbenchState state;
    MemoryGrid nodes{51, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};
    ComputeOutcome outcome;

    Computed(int function, const std::vector<std::string>& xs, SelectedForm form,
             const std::vector<std::string>& ys = {})
    {
        if (function != 0)
            enterFunctionTask(state, function);
        else
            enterTableTask(state, nodes);
        confirmPointCount(state, nodes, std::to_string(xs.size()));
        for (std::size_t i = 0; i < xs.size(); ++i) {
            nodes.setCell(static_cast<int>(i) + 1, 0, xs[i]);
            if (!ys.empty())
                nodes.setCell(static_cast<int>(i) + 1, 1, ys[i]);
        }
        selectForm(state, form);
        WorkbenchGrids grids{nodes, differences, extended};
        outcome = computeCommand(state, grids);
    }

    PlotModel plot(PlotOptions options = {}) const
    {
        return buildPlot(state, nodes, {outcome.polynomialShown, std::nullopt}, options);
    }
};

// N equally spaced node texts on [a; b].
std::vector<std::string> uniform(int n, double a, double b)
{
    std::vector<std::string> texts;
    for (int i = 0; i < n; ++i)
        texts.push_back(numtext::generalText(a + (b - a) * static_cast<long double>(i) / (n - 1)));
    return texts;
}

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

TEST(PlotNumbers, PolynomialMeetsTheNodesAndAgreesWithTheValueWindowEverywhere)
{
    const Computed runs[] = {
        Computed(0, {"1", "2", "3", "4,5"}, SelectedForm::Powers, {"1", "4", "9", "-2"}),
        Computed(0, {"0,1", "0,3", "0,7", "1,5", "2"}, SelectedForm::Newton, {"1", "2", "0", "1E-5", "3"}),
        Computed(5, uniform(50, -1, 1), SelectedForm::Lagrange),
        Computed(1, {"-3", "-1", "0", "2", "4"}, SelectedForm::Newton),
    };
    for (const Computed& run : runs) {
        ASSERT_TRUE(run.outcome.polynomialShown);
        const PlotModel model = run.plot();
        const Curves& c = model.curves;
        for (std::size_t i = 0; i < model.input.nodeX.size(); ++i) {
            const double x = model.input.nodeX[i];
            const auto k = static_cast<std::size_t>(std::find(c.x.begin(), c.x.end(), x) - c.x.begin());
            ASSERT_LT(k, c.x.size()) << "node " << x << " is not among the samples";
            const double y = model.input.nodeY[i];
            EXPECT_NEAR(c.p[k], y, 1e-11 * std::max(1.0, std::fabs(y))) << "at node " << x;
        }
        // Every sample is exactly what the value window computes there.
        for (std::size_t k = 0; k < c.x.size(); k += 37)
            ASSERT_EQ(c.p[k], polynomialValue(run.state, c.x[k]).value()) << "at " << c.x[k];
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
