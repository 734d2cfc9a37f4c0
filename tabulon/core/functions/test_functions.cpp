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

namespace {

// Counts the poles lying in the interval, stopping at two.
class PoleCount {
public:
    PoleCount(long double from, long double to, IntervalEnds ends) : m_from(from), m_to(to), m_ends(ends) {}

    bool contains(long double x) const
    {
        return m_ends == IntervalEnds::Included ? x >= m_from && x <= m_to : x > m_from && x < m_to;
    }
    void take(long double x)
    {
        if (contains(x))
            add(1, x);
    }
    void add(long double count, long double first)
    {
        if (count <= 0)
            return;
        if (m_result.count == 0)
            m_result.at = static_cast<double>(first);
        m_result.count = count + m_result.count >= 2 ? 2 : 1;
    }
    PolesInInterval result() const { return m_result; }

private:
    long double m_from;
    long double m_to;
    IntervalEnds m_ends;
    PolesInInterval m_result;
};

// The poles of tan(1.5x) on x > 0: x_m = (π/2 + mπ)/1.5, m = 0, 1, ...  The
// first and last index come from the closed form; in extended precision it
// tells a double end from the pole beside it up to m of about 10^15, beyond
// which neighbouring doubles lie further apart than the poles.
void tangentPoles(PoleCount& poles, long double from, long double to)
{
    const long double pi = 3.141592653589793238462643383279502884L;
    const long double first = std::max(0.0L, std::ceil((1.5L * from - pi / 2) / pi));
    const long double last = std::floor((1.5L * to - pi / 2) / pi);
    if (std::isfinite(first) && first <= last)
        poles.add(last - first + 1, (pi / 2 + first * pi) / 1.5L);
}

}  // namespace

PolesInInterval polesIn(int k, double from, double to, IntervalEnds ends)
{
    PoleCount poles(from, to, ends);
    if (std::isnan(from) || std::isnan(to) || !(from <= to))
        return {};
    switch (k) {
    case 1: poles.take(1); break;
    case 2: poles.take(0); break;
    case 3:
        poles.take(0);
        tangentPoles(poles, from, to);
        break;
    default: break;
    }
    return poles.result();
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
