/*
 * Computes the weights of a uniform grid at a point in the shape the formula is written in, and
 * sums the polynomial's value from them.
 */
#include "lagrange_weights.h"

#include "numtext/numtext.h"

#include <cassert>
#include <string>

namespace weightcalc {

namespace {

// "12" or "-3": no comma, no exponent, nothing but digits after the sign.
bool isIntegerNumeral(const std::string& text)
{
    // A leading minus is skipped; "" and "-" alone fail because no digit follows.
    std::size_t i = text.empty() || text.front() != '-' ? 0 : 1;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

}  // namespace

long double factorial(int n)
{
    long double product = 1;
    for (int k = 1; k <= n; ++k)
        product *= k;
    return product;
}

std::vector<long double> binomialCoefficients(int n)
{
    std::vector<long double> c(static_cast<std::size_t>(n) + 1);
    const long double nFactorial = factorial(n);
    c[0] = 1;
    // Only the inner coefficients are divided: for n = 4 they are 24/6 = 4 and 24/4 = 6, giving 1,
    // 4, 6, 4, 1; for n = 0 the single entry is 1.
    for (int i = 1; i <= n - 1; ++i)
        c[static_cast<std::size_t>(i)] = nFactorial / (factorial(i) * factorial(n - i));
    c[static_cast<std::size_t>(n)] = 1;
    return c;
}

double nodeParameter(double x, double a, double h)
{
    const auto t = static_cast<double>((static_cast<long double>(x) - a) / h);
    const std::string text = numtext::generalText(t);
    // When t prints as a whole number it becomes exactly that node, so every other weight has an
    // exactly zero factor t - i.
    if (isIntegerNumeral(text))
        return static_cast<double>(numtext::readExtended(text));
    return t;
}

WeightArray lagrangeWeights(int n, double t)
{
    assert(n >= 0 && n <= kMaxSubintervals);
    WeightArray weights{};
    const long double nFactorial = factorial(n);
    const std::vector<long double> binomial = binomialCoefficients(n);
    for (int i = 0; i <= n; ++i) {
        const int sign = (n - i) % 2 == 0 ? 1 : -1;
        double product = 1;
        for (int j = 0; j <= n; ++j)
            if (j != i)
                product = static_cast<double>((static_cast<long double>(t) - j) * product);
        // For n = 1 and t = 0.25: W_0 = (-1)(0.25 - 1)·1/1 = 0.75 and W_1 = (0.25 - 0)·1/1 = 0.25.
        weights[static_cast<std::size_t>(i)] =
            ((static_cast<long double>(sign) * product) * binomial[static_cast<std::size_t>(i)]) / nFactorial;
    }
    return weights;
}

long double polynomialValue(const std::vector<long double>& values, const WeightArray& weights)
{
    assert(values.size() <= weights.size());
    long double sum = 0;
    for (std::size_t i = 0; i < values.size(); ++i)
        sum = values[i] * weights[i] + sum;
    return sum;
}

}  // namespace weightcalc
