// The largest value of a function of one variable on an interval, from
// samples and golden-section search: the readouts of the plot's lower
// panel (Λ, max |ω|), of the piecewise curves and of the error against N.
#pragma once

#include "core/plot/plot_sampling.h"

#include <functional>
#include <span>

namespace tabulon::plot {

// The largest value of g, given its samples values[i] = g(x[i]) at
// increasing x (NaN: g has no value there, skipped): the `peaks` largest
// local maxima of the samples, each refined by golden-section search
// between its neighbouring samples until the bracket is no wider than
// `tolerance`.  The result's `at` is where the value was found; a value of
// 0 at x[0] when no sample has a value.
Maximum searchMaximum(const std::function<double(double)>& g, std::span<const double> x,
                      std::span<const double> values, std::size_t peaks, double tolerance);

// Golden-section search for the largest value of g on [a; b], assumed
// unimodal there, to a bracket no wider than `tolerance`.
Maximum goldenMaximum(const std::function<double(double)>& g, double a, double b, double tolerance);

}  // namespace tabulon::plot
