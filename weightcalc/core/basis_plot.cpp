#include "basis_plot.h"

#include "lagrange_weights.h"
#include "plot_texts.h"
#include "weight_text.h"

#include <text/fill.h>
#include <text/plural.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace weightcalc {

namespace {

using platform::fill;
using platform::plot::Colour;
using platform::plot::Fit;
using platform::plot::Panel;
using platform::plot::Polyline;
using platform::plot::Scene;
using platform::plot::Series;
using platform::plot::shortNumber;
using platform::plot::withMargin;

constexpr int kSteps = 2000;
constexpr int kLabelled = 10;  // up to this many sub-intervals the weights are labelled on the plot
constexpr int kInLegend = 20;  // up to this many sub-intervals every curve has a legend entry

// The curves' colours, nine of a qualitative palette, in an order that keeps
// neighbouring curves apart; the line pattern (solid, dashed, dotted,
// dash-dot) changes after each round of them, so that up to 36 curves
// differ in colour or pattern, and the pointer picks out any one.
const Colour kPalette[] = {Colour::Blue,  Colour::Orange, Colour::Green, Colour::Red,  Colour::Purple,
                           Colour::Brown, Colour::Pink,   Colour::Olive, Colour::Teal};
constexpr int kPatterns = 4;

// l_0 .. l_n at the point X, as "Вычислить" computes the weights at x.
WeightArray basisAt(const WeightGrid& grid, double x)
{
    return lagrangeWeights(grid.n, nodeParameter(x, grid.a, grid.h));
}

std::string subscript(int i)
{
    static const char* const digits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string text;
    for (char c : std::to_string(i))
        text += digits[c - '0'];
    return text;
}

}  // namespace

BasisCurves sampleBasis(const WeightGrid& grid)
{
    BasisCurves curves;
    std::vector<double> x;
    for (int k = 0; k <= kSteps; ++k)
        x.push_back(k == kSteps ? grid.b : grid.a + (grid.b - grid.a) * k / kSteps);
    for (int i = 0; i <= grid.n; ++i) {
        const double node = static_cast<double>(grid.a + static_cast<long double>(i) * grid.h);
        if (node >= grid.a && node <= grid.b)
            x.push_back(node);
    }
    x.push_back(grid.x);
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());

    curves.x = x;
    curves.l.assign(static_cast<std::size_t>(grid.n) + 1, std::vector<double>(x.size()));
    for (std::size_t k = 0; k < x.size(); ++k) {
        const WeightArray w = basisAt(grid, x[k]);
        for (int i = 0; i <= grid.n; ++i)
            curves.l[static_cast<std::size_t>(i)][k] = static_cast<double>(w[static_cast<std::size_t>(i)]);
    }
    return curves;
}

Scene basisScene(const std::optional<WeightGrid>& shown)
{
    if (!shown)
        return platform::plot::hintScene(plot_texts::tr(plot_texts::kHint), plot_texts::kAxisX, plot_texts::kAxisY);
    Scene scene;
    const WeightGrid& grid = *shown;
    const BasisCurves curves = sampleBasis(grid);
    const bool labelled = grid.n <= kLabelled;
    // The weights where the line at x crosses the curves, with the grid's texts.
    const WeightArray weights = basisAt(grid, grid.x);
    const WeightRow texts = Okruglenie(weights, grid.n);

    Panel panel;
    const std::string parts =
        std::to_string(grid.n) + " " +
        plot_texts::tr(platform::countForm(grid.n, plot_texts::kSubIntervalOne, plot_texts::kSubIntervalMany,
                                           plot_texts::kSubIntervalMany));
    const std::string interval = "[" + shortNumber(grid.a, 6) + "; " + shortNumber(grid.b, 6) + "]";
    panel.title = fill(plot_texts::tr(plot_texts::kTitle), {parts, interval, shortNumber(grid.h, 6)}) + "\n" +
                  fill(plot_texts::tr(plot_texts::kTitleLine2), {shortNumber(grid.x, 6)});
    panel.xTitle = plot_texts::kAxisX;
    panel.yTitle = plot_texts::kAxisY;

    // Both views reach at least from 0 to 1, where every basis polynomial
    // has its nodes' values.
    Fit crossed;
    Fit all;
    for (const double v : {0.0, 1.0}) {
        crossed.take(v);
        all.take(v);
    }
    for (int i = 0; i <= grid.n; ++i) {
        const std::vector<double>& y = curves.l[static_cast<std::size_t>(i)];
        Series s;
        s.legend = grid.n <= kInLegend ? "l" + subscript(i) + "(x)" : std::string();
        const auto round = static_cast<int>(std::size(kPalette));
        s.colour = kPalette[i % round];
        s.dashed = (i / round) % kPatterns == 1 || (i / round) % kPatterns == 3;
        s.dotted = (i / round) % kPatterns >= 2;
        s.thick = labelled;
        // Picked out by the pointer, a curve shows its weight (all weights
        // are labelled anyway on a small grid).
        s.pickable = true;
        if (!labelled) {
            s.pickedLabel = "l" + subscript(i) + " = " + texts.texts[static_cast<std::size_t>(i)];
            s.pickedAt = {grid.x, static_cast<double>(weights[static_cast<std::size_t>(i)])};
        }
        Polyline line;
        for (std::size_t k = 0; k < curves.x.size(); ++k) {
            line.push_back({curves.x[k], y[k]});
            all.take(y[k]);
        }
        s.pieces.push_back(std::move(line));
        panel.series.push_back(std::move(s));
    }

    Series nodes;
    nodes.kind = Series::Kind::Markers;
    nodes.legend = plot_texts::tr(plot_texts::kNodes);
    nodes.colour = Colour::Grey;
    nodes.pieces.emplace_back();
    for (int i = 0; i <= grid.n; ++i)
        nodes.pieces[0].push_back({static_cast<double>(grid.a + static_cast<long double>(i) * grid.h), 0});
    panel.series.push_back(std::move(nodes));

    Series line;
    line.kind = Series::Kind::VerticalLine;
    line.legend = fill(plot_texts::kPoint, {shortNumber(grid.x, 6)});
    line.colour = Colour::Black;
    line.dashed = true;
    line.pieces.push_back({{grid.x, 0}});
    panel.series.push_back(std::move(line));

    Series crossings;
    crossings.kind = Series::Kind::Markers;
    crossings.legend = plot_texts::tr(plot_texts::kWeights);
    crossings.colour = Colour::Black;
    crossings.labelsRight = true;
    crossings.pieces.emplace_back();
    for (int i = 0; i <= grid.n; ++i) {
        const double w = static_cast<double>(weights[static_cast<std::size_t>(i)]);
        crossings.pieces[0].push_back({grid.x, w});
        if (labelled)
            crossings.labels.push_back("l" + subscript(i) + " = " + texts.texts[static_cast<std::size_t>(i)]);
        crossed.take(w);
    }
    panel.series.push_back(std::move(crossings));

    panel.yDefault = withMargin(crossed);
    panel.yAll = withMargin(all);
    scene.x = {grid.a, grid.b};
    scene.panels.push_back(std::move(panel));
    return scene;
}

std::string basisPointerText(const WeightGrid& grid, double x)
{
    const WeightArray w = basisAt(grid, x);
    std::string values;
    for (int i = 0; i <= grid.n && i < 10; ++i)
        values += (i ? "   l" : "l") + subscript(i) + " = " + shortNumber(static_cast<double>(w[static_cast<std::size_t>(i)]), 4);
    if (grid.n >= 10)
        values += "   …";
    return fill(plot_texts::kPointer, {shortNumber(x, 6), values});
}

}  // namespace weightcalc
