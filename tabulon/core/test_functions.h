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

}  // namespace tabulon
