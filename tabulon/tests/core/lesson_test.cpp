// What the plot shows to explain itself: the nodes' Lebesgue function and
// node polynomial, the error against N, the spline and the broken line,
// and their readouts, against independently computed figures.
#include "core/plot/convergence.h"
#include "core/plot/lebesgue.h"
#include "core/plot/lesson_panels.h"
#include "core/plot/piecewise.h"
#include "core/plot/plot_texts.h"
#include "plot_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tabulon::plot {
namespace {

std::vector<double> equallySpaced(int n, double a, double b)
{
    std::vector<double> x;
    for (int i = 0; i < n; ++i)
        x.push_back(a + (b - a) * i / (n - 1));
    return x;
}

// Runge's example on [-1; 1]: each figure from an independent computation,
// checked to better than three significant digits.
TEST(LessonNumbers, RungeFiguresOnEquallySpacedAndChebyshevNodes)
{
    const NodeMeasures uniform11(equallySpaced(11, -1, 1));
    const NodeMeasures chebyshev11(chebyshevNodes(11, -1, 1));
    const Convergence errors = errorAgainstN(5, -1, 1);
    const Computed run(5, uniform(11, -1, 1), SelectedForm::Lagrange);
    const PlotModel model = run.plot({.spline = true, .brokenLine = true});
    ASSERT_TRUE(model.maximum && model.splineMaximum && model.brokenLineMaximum);

    const auto at = [&](const std::vector<double>& values, int n) { return values.at(n - kConvergenceFrom); };
    const struct {
        const char* what;
        double computed;
        double expected;
    } figures[] = {
        {"Λ, 11 equally spaced", uniform11.lebesgueMaximum(-1, 1).value, 29.90},
        {"Λ, 11 Chebyshev", chebyshev11.lebesgueMaximum(-1, 1).value, 2.489},
        {"max |ω|, 11 equally spaced", uniform11.omegaMaximum(-1, 1).scaled * 1e-3, 8.532e-3},
        {"max |ω|, 11 Chebyshev", chebyshev11.omegaMaximum(-1, 1).scaled * 1e-4, 9.766e-4},
        {"max |f − P|, N = 15 equally spaced", at(errors.uniform, 15), 7.195},
        {"max |f − P|, N = 15 Chebyshev", at(errors.chebyshev, 15), 0.04660},
        {"max |f − P|, N = 21 equally spaced", at(errors.uniform, 21), 59.82},
        {"max |f − P|, N = 21 Chebyshev", at(errors.chebyshev, 21), 0.01533},
        {"max |f − P|, N = 11 from the plot", model.maximum->value, 1.9157},
        {"max |f − P|, N = 11 against N", at(errors.uniform, 11), 1.9157},
        {"max |f − S|, natural cubic spline", model.splineMaximum->value, 0.02197},
        {"max |f − S|, broken line", model.brokenLineMaximum->value, 0.06744},
    };
    for (const auto& f : figures)
        EXPECT_NEAR(f.computed, f.expected, f.expected * 1e-3) << f.what;
    EXPECT_EQ(uniform11.omegaMaximum(-1, 1).exponent, -3);
    EXPECT_EQ(chebyshev11.omegaMaximum(-1, 1).exponent, -4);
}

// lambda >= 1 everywhere, 1 at each node; for nodes in any order, at any
// scale, and for 50 equally spaced nodes, whose weights span 14 decades.
TEST(LessonNumbers, LebesgueFunctionIsOneAtTheNodesAndNeverBelow)
{
    const std::vector<std::vector<double>> sets = {
        equallySpaced(11, -1, 1), chebyshevNodes(11, -1, 1), {3, -2, 0.5, 7, 1},
        equallySpaced(50, -1e9, 1e9), chebyshevNodes(50, 1e-6, 2e-6)};
    for (const auto& nodes : sets) {
        const NodeMeasures m(nodes);
        ASSERT_TRUE(m.valid());
        for (double x : nodes)
            EXPECT_EQ(m.lebesgue(x), 1.0) << x;
        const auto [lo, hi] = std::minmax_element(nodes.begin(), nodes.end());
        std::vector<double> x;
        for (int i = 0; i <= 997; ++i)
            x.push_back(*lo + (*hi - *lo) * i / 997);
        x.insert(x.end(), nodes.begin(), nodes.end());  // the block evaluation meets the nodes too
        std::vector<double> lambda(x.size());
        m.lebesgue(x, lambda);
        for (std::size_t i = 0; i < x.size(); ++i) {
            ASSERT_GE(lambda[i], 1 - 1e-12) << "x = " << x[i];
            ASSERT_TRUE(std::isfinite(lambda[i])) << "x = " << x[i];
        }
        EXPECT_GE(m.lebesgueMaximum(*lo, *hi).value, *std::max_element(lambda.begin(), lambda.end()) * (1 - 1e-12));
    }
}

// omega of 50 nodes on [-10^9; 10^9] is about 10^440, beyond the doubles:
// its maximum is that of [-1; 1] times 10^450, and the readout says so.
TEST(LessonNumbers, NodePolynomialOfFiftyNodesOnAWideIntervalDoesNotOverflow)
{
    const NodeMeasures unit(equallySpaced(50, -1, 1));
    const NodeMeasures wide(equallySpaced(50, -1e9, 1e9));
    const OmegaMaximum small = unit.omegaMaximum(-1, 1);
    const OmegaMaximum large = wide.omegaMaximum(-1e9, 1e9);
    EXPECT_EQ(large.exponent, small.exponent + 450);
    EXPECT_NEAR(large.scaled, small.scaled, small.scaled * 1e-10);
    EXPECT_NEAR(std::fabs(large.at), std::fabs(small.at) * 1e9, 1e3);  // either of the two symmetric maxima
    EXPECT_THAT(large.text(), testing::HasSubstr("·(10^(" + std::to_string(static_cast<int>(large.exponent)) + "))"));
    EXPECT_TRUE(std::isfinite(wide.omega(0.5e9, large.exponent)));
}

// Both piecewise curves meet every node, whatever order the table was typed
// in, and are defined only over the nodes' span.
TEST(LessonNumbers, SplineAndBrokenLinePassThroughEveryNode)
{
    const std::vector<double> x = {2, -1, 0.5, 4, 3, 0};
    const std::vector<double> y = {1, 5, -2, 0.25, 7, 3};
    for (auto kind : {PiecewiseInterpolant::Kind::NaturalSpline, PiecewiseInterpolant::Kind::BrokenLine}) {
        const PiecewiseInterpolant s(kind, x, y);
        ASSERT_TRUE(s.valid());
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(s(x[i]), y[i], 1e-14) << x[i];
        EXPECT_TRUE(std::isnan(s(-1.5)));
        EXPECT_TRUE(std::isnan(s(4.5)));
    }
    // The broken line is straight between neighbours; the spline is not.
    EXPECT_DOUBLE_EQ(PiecewiseInterpolant(PiecewiseInterpolant::Kind::BrokenLine, x, y)(1.25), (-2 + 1) / 2.0);
    EXPECT_NE(PiecewiseInterpolant(PiecewiseInterpolant::Kind::NaturalSpline, x, y)(1.25), (-2 + 1) / 2.0);
    // Equal abscissas give no curve (GSL would abort on them).
    EXPECT_FALSE(PiecewiseInterpolant(PiecewiseInterpolant::Kind::NaturalSpline, {1, 2, 1}, {0, 1, 2}).valid());
}

// A pole on the interval makes every error unbounded; nodes where f has no
// value leave their N out.
TEST(LessonNumbers, ErrorAgainstNWithPolesAndDomains)
{
    const Convergence pole = errorAgainstN(1, 0, 2);  // f1 has its pole at x = 1
    EXPECT_TRUE(pole.unbounded);
    EXPECT_TRUE(std::isinf(pole.uniform.front()) && std::isinf(pole.chebyshev.back()));
    // f2 = √(1/x² + sin 5x) has no value at x = 2, a node of every equally spaced set.
    const Convergence domain = errorAgainstN(2, 2, 2.5);
    EXPECT_FALSE(domain.unbounded);
    EXPECT_TRUE(std::all_of(domain.uniform.begin(), domain.uniform.end(), [](double v) { return std::isnan(v); }));
}

// Each lower panel and the report carry their readouts; the comparison adds
// Chebyshev nodes' readouts; a table has the node panels too.
TEST(LessonScenes, PanelsAndReportCarryTheirReadouts)
{
    const Computed runge(5, uniform(11, -1, 1), SelectedForm::Lagrange);
    const PlotModel lebesgue = runge.plot({.compare = true, .lower = LowerPanel::Lebesgue});
    ASSERT_EQ(lebesgue.scene.panels.size(), 2U);
    EXPECT_THAT(lebesgue.scene.panels[1].title, testing::HasSubstr("Λ = max λ(x) = 29,9 на [-1; 1]"));
    EXPECT_THAT(lebesgue.scene.panels[1].title, testing::HasSubstr("по узлам Чебышёва: Λ = 2,489"));
    EXPECT_EQ(lebesgue.scene.panels[1].series.size(), 2U);
    const PlotModel omega = runge.plot({.logError = true, .lower = LowerPanel::Omega});
    EXPECT_THAT(omega.scene.panels[1].title, testing::HasSubstr("max |ω(x)| = 0,0085323 на [-1; 1]"));
    EXPECT_TRUE(omega.scene.panels[1].logY);
    EXPECT_EQ(omega.scene.panels[1].series.size(), 1U);

    const PlotModel report = runge.plot({.compare = true, .spline = true, .brokenLine = true, .report = true});
    EXPECT_THAT(report.scene.panels[0].title, testing::HasSubstr("сплайн: max |f − S| = 0,02197"));
    // Every figure as an independent computation in 30-digit arithmetic gives it.
    EXPECT_THAT(reportLines(report),
                testing::ElementsAre("max |f − P| = 1,9157 на [-1; 1]", "по узлам Чебышёва: max |f − P| = 0,10915",
                                     "Λ = max λ(x) = 29,9 на [-1; 1]", "по узлам Чебышёва: Λ = 2,4894",
                                     "max |ω(x)| = 0,0085323 на [-1; 1]", "по узлам Чебышёва: max |ω(x)| = 0,00097656",
                                     "сплайн: max |f − S| = 0,021974", "ломаная: max |f − S| = 0,067442"));

    const Computed table(0, {"3", "1", "2"}, SelectedForm::Newton, {"9", "1", "4"});
    const PlotModel nodes = table.plot({.lower = LowerPanel::Lebesgue});
    ASSERT_EQ(nodes.scene.panels.size(), 2U);
    EXPECT_THAT(nodes.scene.panels[1].title, testing::HasSubstr("Λ = max λ(x) = 1,25 на [1; 3]"));
    EXPECT_THAT(convergenceScene(nodes).hint, plot_texts::kConvergenceTableOnly);
    EXPECT_FALSE(convergenceOf(nodes));
}

// The log box makes only a new scene from the model's numbers: it is the
// scene a whole build gives, both ways and for each lower panel; any other
// change of options is refused and leaves the model as it was.
TEST(LessonScenes, RescaledModelDrawsWhatAWholeBuildDraws)
{
    const Computed runge(5, uniform(11, -1, 1), SelectedForm::Lagrange);
    const Computed table(0, {"3", "1", "2"}, SelectedForm::Newton, {"9", "1", "4"});
    const struct {
        const Computed* run;
        PlotOptions options;
    } cases[] = {
        {&runge, {.compare = true}},
        {&runge, {.compare = true, .lower = LowerPanel::Lebesgue, .spline = true}},
        {&runge, {.lower = LowerPanel::Omega}},
        {&table, {.lower = LowerPanel::Omega}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.options.lower));
        PlotModel model = c.run->plot(c.options);
        for (const bool log : {true, false}) {
            PlotOptions options = c.options;
            options.logError = log;
            ASSERT_TRUE(rescale(model, options));
            const PlotModel whole = c.run->plot(options);
            ASSERT_EQ(model.scene.panels.size(), 2U);
            EXPECT_EQ(model.scene.panels[1].logY, log);
            EXPECT_TRUE(model.scene == whole.scene);
        }
        const platform::plot::Scene before = model.scene;
        PlotOptions other = c.options;
        other.logError = true;
        other.compare = !c.options.compare;
        EXPECT_FALSE(rescale(model, other));
        other = c.options;
        other.lower = c.options.lower == LowerPanel::Omega ? LowerPanel::Lebesgue : LowerPanel::Omega;
        EXPECT_FALSE(rescale(model, other));
        EXPECT_TRUE(model.scene == before);
    }
    PlotModel empty = Computed(5, {"1", "1"}, SelectedForm::Lagrange).plot();
    EXPECT_FALSE(rescale(empty, {.logError = true}));
}

// The view against N saves and reads out the numbers it draws: a line per N
// in the data file, and the nearest N's two errors under the pointer; an
// error that does not exist is empty in the file and said in the status.
TEST(LessonScenes, ErrorAgainstNIsSavedAndReadOutAsDrawn)
{
    const Computed runge(5, uniform(11, -1, 1), SelectedForm::Lagrange);
    const std::optional<Convergence> errors = convergenceOf(runge.plot({}));
    ASSERT_TRUE(errors);
    const std::string csv = convergenceCsv(*errors);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), kConvergenceTo - kConvergenceFrom + 2);
    EXPECT_THAT(csv, testing::StartsWith(std::string(plot_texts::kConvergenceCsvHeader) + "\n2;"));
    EXPECT_THAT(csv, testing::HasSubstr("\n11;1,91565"));
    EXPECT_THAT(convergencePointerText(*errors, 10.7), testing::StartsWith("N = 11: равноотстоящие узлы 1,9157, узлы Чебышёва 0,109"));
    EXPECT_EQ(convergencePointerText(*errors, 0.4), "");
    EXPECT_EQ(convergencePointerText(*errors, 51), "");

    const Convergence domain = errorAgainstN(2, 2, 2.5);  // no value at x = 2
    EXPECT_THAT(convergenceCsv(domain), testing::HasSubstr("\n3;;"));
    EXPECT_THAT(convergencePointerText(domain, 3), testing::StartsWith("N = 3: равноотстоящие узлы —, узлы Чебышёва "));
}

}  // namespace
}  // namespace tabulon::plot
