// The Lagrange coefficients (weights) of a uniform grid at a point, and the
// value of the interpolation polynomial from values at the grid nodes.
//
// With t = (x - a)/h the weight of node i of the n+1 nodes is
//   W_i = (-1)^(n-i) * C(n, i) / n! * prod_{j != i} (t - j),
// evaluated in exactly this shape: the sign, the binomial coefficient and n!
// are kept apart from the product, which is rounded to double after every
// factor.  Everything else is extended precision.
#pragma once

#include <array>
#include <vector>

namespace weightcalc {

inline constexpr int kMaxSubintervals = 60;

// Entries 0..n hold the weights of the last computation, the rest are 0.
using WeightArray = std::array<long double, 63>;

// 1*2*...*n in extended precision (1 for n = 0).
long double factorial(int n);

// C(n, i) for i = 0..n: n!/(i!(n-i)!) in one extended division, ends set to 1.
std::vector<long double> binomialCoefficients(int n);

// t = (x - a)/h in extended precision, rounded to double, and snapped to the
// node when its general number text is a whole number.
double nodeParameter(double x, double a, double h);

// The weights W_0..W_n at the node parameter t; entries above n are 0.
WeightArray lagrangeWeights(int n, double t);

// y_0*W_0 + ... + y_n*W_n, accumulated in ascending order in extended
// precision, for n+1 = values.size() (at most the size of the weight array).
long double polynomialValue(const std::vector<long double>& values, const WeightArray& weights);

}  // namespace weightcalc
