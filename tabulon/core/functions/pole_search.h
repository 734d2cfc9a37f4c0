// The poles of a function known only by its values (a typed formula),
// found among samples of it.
#pragma once

#include <functional>
#include <span>
#include <vector>

namespace tabulon {

// f(x), NaN where f has no finite value.
using ValueAt = std::function<double(double)>;

// The poles between the samples (x[i], fx[i] = f(x[i]), x increasing), in
// increasing order: a step whose ends have opposite signs and where halving
// it toward the sign change makes |f| grow at every one of up to 64
// halvings (a zero makes it shrink at the first); a sample where |f| is a
// sharp peak (more than 4 times a neighbour) whose height grows more than a
// thousandfold when climbed to the doubles' resolution; a sample at the end
// of f's domain where |f| is more than a thousand times the sample before
// it; a single point without a value between two with one.
std::vector<double> polesAmongSamples(const ValueAt& f, std::span<const double> x, std::span<const double> fx);

}  // namespace tabulon
