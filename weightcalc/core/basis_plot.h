// The plot of the Lagrange basis polynomials l_0 .. l_n of a uniform grid
// over [a; b], with the point x marked: each l_i is sampled with the same
// routine that computes the weights, so where the vertical line at x
// crosses the curves the heights are exactly the weights of the grid.
#pragma once

#include "calculator.h"

#include <plot/scene.h>

#include <string>
#include <vector>

namespace weightcalc {

struct BasisCurves {
    std::vector<double> x;                  // at least 2001 points of [a; b], the nodes and x among them
    std::vector<std::vector<double>> l;     // l[i][k] = l_i(x[k])
};

BasisCurves sampleBasis(const WeightGrid& grid);

// The scene of the window: the curves (each with a legend entry up to 20
// sub-intervals, all pickable: a picked curve of a larger grid shows its
// weight), the line at x, the weights where it crosses them (labelled "l₂ = "
// and the weight grid's text, up to 10 sub-intervals) and the nodes.  The default view fits 0, 1 and the weights; "Показать
// всё" fits the curves.  Without a grid, the hint only.
platform::plot::Scene basisScene(const std::optional<WeightGrid>& grid);

// The status line for the pointer at x: l_0(x) .. l_n(x) (the first ten).
std::string basisPointerText(const WeightGrid& grid, double x);

}  // namespace weightcalc
