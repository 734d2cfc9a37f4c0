#include "core/functions/test_functions.h"

#include <algorithm>
#include <cmath>

namespace tabulon {

// Intermediate results in extended precision, the result rounded to double.

double Formula1(double x)
{
    const long double v = x;
    const long double numerator = std::exp(v + 1.0L);
    const long double denominator = (v - 1.0L) * (v - 1.0L);
    return static_cast<double>(numerator / denominator);
}

double PromFrml(double x)
{
    const long double v = x;
    return static_cast<double>(1.0L / (v * v) + std::sin(5.0L * v));
}

double Formula2(double x)
{
    // The radicand is rounded to double before the square root.
    const double radicand = PromFrml(x);
    return static_cast<double>(std::sqrt(static_cast<long double>(radicand)));
}

double Formula3(double x)
{
    const long double v = x;
    const long double t = std::tan(1.5L * v);
    return static_cast<double>(t * t + 1.0L / std::sqrt(v));
}

double Formula4(double x) { return std::fabs(x); }

double Formula5(double x)
{
    const long double v = x;
    return static_cast<double>(1.0L / (1.0L + 25.0L * v * v));
}

bool definedAt(int k, long double x, DomainTest test)
{
    switch (k) {
    case 1: return x != 1;
    case 2:
        if (x == 0)
            return false;
        if (test == DomainTest::Extended)
            return !(1.0L / (x * x) + std::sin(5.0L * x) < 0);
        return PromFrml(static_cast<double>(x)) >= 0;
    case 3: return x > 0;
    default: return true;
    }
}

std::vector<double> testFunctionPoles(int k, double from, double to)
{
    std::vector<double> poles;
    const auto keep = [&](long double x) {
        if (x >= from && x <= to)
            poles.push_back(static_cast<double>(x));
    };
    switch (k) {
    case 1: keep(1); break;
    case 2: keep(0); break;
    case 3: {
        keep(0);
        // 1.5x = pi/2 + m*pi; only x > 0 is in the domain.
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double first = std::max<long double>(0, std::ceil((1.5L * from - pi / 2) / pi));
        for (long double m = first; (pi / 2 + m * pi) / 1.5L <= to; ++m)
            keep((pi / 2 + m * pi) / 1.5L);
        break;
    }
    default: break;
    }
    return poles;
}

double testFunction(int k, double x)
{
    switch (k) {
    case 1: return Formula1(x);
    case 2: return Formula2(x);
    case 3: return Formula3(x);
    case 4: return Formula4(x);
    case 5: return Formula5(x);
    default: return 0.0;
    }
}

}  // namespace tabulon
