#include "scene.h"

#include <numtext/numtext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace platform::plot {

View startView(const Scene& scene, bool all)
{
    View view{scene.x, {}};
    for (const Panel& panel : scene.panels)
        view.y.push_back(all ? panel.yAll : panel.yDefault);
    return view;
}

namespace {

double forward(double v, bool log) { return log ? std::log10(v) : v; }
double backward(double v, bool log) { return log ? std::pow(10.0, v) : v; }

// The numbers of a range must stay apart by more than rounding and inside
// the doubles, or the axis cannot be drawn.
bool usable(double a, double b)
{
    const double scale = std::max(std::fabs(a), std::fabs(b));
    return std::isfinite(a) && std::isfinite(b) && b - a > scale * 1e-12 && b - a > 1e-200 && scale < 1e200;
}

Range checked(Range old, double a, double b, bool log)
{
    const double from = backward(a, log);
    const double to = backward(b, log);
    if (!usable(a, b) || !usable(from, to) || (log && from <= 0))
        return old;
    return {from, to};
}

}  // namespace

Range zoomed(Range range, double at, double factor, bool log)
{
    const double a = forward(range.from, log);
    const double b = forward(range.to, log);
    const double c = forward(at, log);
    return checked(range, c + (a - c) * factor, c + (b - c) * factor, log);
}

Range panned(Range range, double from, double to, bool log)
{
    const double shift = forward(to, log) - forward(from, log);
    return checked(range, forward(range.from, log) + shift, forward(range.to, log) + shift, log);
}

Range spanned(Range old, double a, double b, bool log)
{
    if (a > b)
        std::swap(a, b);
    if (log && a <= 0)
        return old;
    return checked(old, forward(a, log), forward(b, log), log);
}

std::string shortNumber(double value, int digits)
{
    if (std::isnan(value))
        return "—";
    if (std::isinf(value))
        return value > 0 ? "∞" : "-∞";
    if (value == 0)
        return "0";
    // The correctly rounded digits and their exponent, then shaped.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    std::string text(buffer);
    const auto e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string mantissa = text.substr(0, e);
    const bool negative = mantissa[0] == '-';
    if (negative)
        mantissa.erase(0, 1);
    std::string significant;
    for (char c : mantissa)
        if (c != '.')
            significant += c;

    std::string shaped;
    if (exponent < -4 || exponent >= 15) {
        shaped = significant.substr(0, 1);
        if (significant.size() > 1)
            shaped += "," + significant.substr(1);
    } else if (exponent < 0) {
        shaped = "0," + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        if (significant.size() <= whole)
            shaped = significant + std::string(whole - significant.size(), '0');
        else
            shaped = significant.substr(0, whole) + "," + significant.substr(whole);
    }
    // Trailing zeros after the comma go, and a comma left alone.
    if (shaped.find(',') != std::string::npos) {
        while (shaped.back() == '0')
            shaped.pop_back();
        if (shaped.back() == ',')
            shaped.pop_back();
    }
    if (exponent < -4 || exponent >= 15)
        shaped = numtext::coefficientExponentForm(shaped + "E" + std::to_string(exponent));
    return negative ? "-" + shaped : shaped;
}

}  // namespace platform::plot
