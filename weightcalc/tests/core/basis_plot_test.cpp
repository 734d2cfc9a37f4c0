// The basis plot's numbers: the curves cross the line at x at exactly the
// weights of the grid, each l_i is 1 at its node and 0 at the others, and
// the plot is offered only while the weights are on screen.
#include "core/basis_plot.h"
#include "core/plot_texts.h"
#include "core/weight_text.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace weightcalc {
namespace {

using testing::Session;

TEST(BasisPlot, CurvesCrossTheLineAtTheWeightsAndMeetTheNodes)
{
    const struct {
        const char *a, *b, *n, *x;
    } grids[] = {{"0", "1", "6", "0,3"}, {"-1", "1", "5", "0,3"}, {"0", "0,7", "7", "0,3"}, {"0", "60", "60", "30,5"}};
    for (const auto& g : grids) {
        SCOPED_TRACE(std::string("n = ") + g.n);
        Session s;
        s.compute(g.a, g.b, g.n, g.x);
        ASSERT_TRUE(s.calc.state().shownGrid);
        const WeightGrid& grid = *s.calc.state().shownGrid;
        const BasisCurves curves = sampleBasis(grid);
        EXPECT_GE(curves.x.size(), 2001U);
        EXPECT_EQ(curves.x.front(), grid.a);
        EXPECT_EQ(curves.x.back(), grid.b);

        const auto at = [&](double x) {
            return static_cast<std::size_t>(std::find(curves.x.begin(), curves.x.end(), x) - curves.x.begin());
        };
        const std::size_t k = at(grid.x);
        ASSERT_LT(k, curves.x.size());
        for (int i = 0; i <= grid.n; ++i)
            EXPECT_EQ(curves.l[i][k], static_cast<double>(s.calc.state().LagrangeWeights[i])) << "l" << i;

        for (int j = 0; j <= grid.n; ++j) {
            const std::size_t node = at(static_cast<double>(grid.a + static_cast<long double>(j) * grid.h));
            if (node == curves.x.size())
                continue;  // a last node beyond b by rounding
            // A factor t - j is 0 there (t snaps to the node); the product
            // left over is rounded after each factor, and from 25! on so is n!.
            for (int i = 0; i <= grid.n; ++i)
                if (i == j)
                    ASSERT_NEAR(curves.l[i][node], 1.0, 1e-13) << "l" << i << " at its node";
                else
                    ASSERT_EQ(curves.l[i][node], 0.0) << "l" << i << " at node " << j;
        }
    }
}

// On a grid of 20 sub-intervals every curve can be told apart: a colour and
// line pattern of its own, a legend entry, and, picked out, its weight
// beside the line at x in the weights grid's own text.
TEST(BasisPlot, ManyCurvesDifferAndShowTheirWeightsWhenPicked)
{
    Session s;
    s.compute("0", "1", "20", "0,33");
    ASSERT_TRUE(s.calc.state().shownGrid);
    const platform::plot::Scene scene = basisScene(s.calc.state().shownGrid);
    ASSERT_EQ(scene.panels.size(), 1U);
    const auto& series = scene.panels[0].series;
    std::set<std::tuple<platform::plot::Colour, bool, bool>> looks;
    for (int i = 0; i <= 20; ++i) {
        const platform::plot::Series& curve = series.at(static_cast<std::size_t>(i));
        EXPECT_TRUE(curve.pickable);
        EXPECT_FALSE(curve.legend.empty());
        looks.insert({curve.colour, curve.dashed, curve.dotted});
        EXPECT_EQ(curve.pickedAt.x, 0.33);
        EXPECT_EQ(curve.pickedAt.y, static_cast<double>(s.calc.state().LagrangeWeights[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(looks.size(), 21U) << "two curves look alike";
    EXPECT_EQ(series.at(7).pickedLabel, "l₇ = " + Okruglenie(s.calc.state().LagrangeWeights, 20).texts[7]);
    EXPECT_EQ(scene.panels[0].title.substr(0, scene.panels[0].title.find('\n')),
              "Базисные многочлены Лагранжа lᵢ(x) сетки из 20 отрезков на [0; 1], h = 0,05");
}

TEST(BasisPlot, OfferedWhileTheWeightsAreOnScreen)
{
    Session s;
    EXPECT_FALSE(s.calc.state().shownGrid);
    EXPECT_EQ(basisScene(s.calc.state().shownGrid).hint, plot_texts::kHint);

    s.compute("0", "1", "2", "0,25");
    ASSERT_TRUE(s.calc.state().shownGrid);
    EXPECT_EQ(*s.calc.state().shownGrid, (WeightGrid{0, 1, 0.5, 2, 0.25}));
    const platform::plot::Scene scene = basisScene(s.calc.state().shownGrid);
    ASSERT_EQ(scene.panels.size(), 1U);
    const auto& crossings = scene.panels[0].series.back();
    EXPECT_EQ(crossings.labels, (std::vector<std::string>{"l₀ = 0,375", "l₁ = 0,75", "l₂ = -0,125"}));
    // The default view: the weights and the nodes' 0 and 1, with 8 % of
    // that span above and below (-0,125 .. 1, a span of 1,125).
    EXPECT_EQ(scene.panels[0].yDefault, (platform::plot::Range{-0.125 - 0.08 * 1.125, 1 + 0.08 * 1.125}));

    s.calc.typeField(Field::X, "0,5");  // empties the weights
    EXPECT_FALSE(s.calc.state().shownGrid);
    s.calc.Button1Click();
    EXPECT_TRUE(s.calc.state().shownGrid);
    s.calc.typeField(Field::X, "7");
    s.calc.Button1Click();  // refused: the point is outside
    EXPECT_FALSE(s.calc.state().shownGrid);
}

}  // namespace
}  // namespace weightcalc
