// The five test functions and the radicand of the second one.  Double in,
// double out; the callers check the domain first.
#pragma once

namespace tabulon {

double Formula1(double x);  // e^(x+1) / (x-1)^2
double Formula2(double x);  // sqrt(1/x^2 + sin 5x)
double Formula3(double x);  // tan^2(1.5x) + 1/sqrt(x)
double Formula4(double x);  // |x|
double Formula5(double x);  // 1 / (1 + 25x^2)
double PromFrml(double x);  // 1/x^2 + sin 5x

// Test function k (1..5) at x.
double testFunction(int k, double x);

// How an abscissa is tested against a function's domain.  Compute tests the
// abscissa as read, in extended precision, with the radicand of function 2
// formed and compared unrounded, and refuses a node only where the radicand
// is below zero.  The value shown while typing rounds the abscissa and the
// radicand to double and shows a value only where the radicand is at least
// zero.  (The two differ only where the extended radicand is not a number.)
enum class DomainTest { Extended, Double };

// Whether test function k (1..5) is defined at x: function 1 not at 1,
// function 2 not at 0 nor where 1/x² + sin 5x < 0, function 3 for x > 0,
// functions 4 and 5 everywhere.
bool definedAt(int k, long double x, DomainTest test);

// The poles of test function k in an interval: the double pole of 1 at
// x = 1, the pole of 2 at 0, and for 3 the end 0 of its domain and the
// poles of tan(1.5x), one every 2π/3.  A curve of the function is not
// joined across them.  Answered in constant time however long the interval
// (either end may be infinite), so a plot asks about each of its steps and
// finds only the poles its steps can tell apart.
struct PolesInInterval {
    int count = 0;  // 0, 1, or 2 for two or more
    double at = 0;  // the pole, when there is exactly one
};
enum class IntervalEnds { Included, Excluded };
PolesInInterval polesIn(int k, double from, double to, IntervalEnds ends = IntervalEnds::Included);

}  // namespace tabulon
