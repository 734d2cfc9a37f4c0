#include "core/forms/fractions.h"

#include <numtext/numtext.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <string>

namespace tabulon {

namespace {

constexpr std::size_t kMaxTextLength = 12;
constexpr std::int64_t kMaxTerm = 100000;

// The digits of a scaled text as a 64-bit integer; nothing when the number
// is 2^63 or more.
std::optional<std::int64_t> digitsValue(const std::string& digits)
{
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (char c : digits) {
        const int digit = c - '0';
        if (value > (max - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// Removes the comma and returns the number of digits that stood after it.
std::size_t dropComma(std::string& text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        return 0;
    text.erase(comma, 1);
    return text.size() - comma;
}

}  // namespace

FracOutcome Sokratit(double A, double B, FracOutcome previous, const numtext::NumberDigits* digitsOfA)
{
    FracOutcome out = previous;
    out.FracError = 0;
    // Infinite or undefined quotients only come from overflow in the
    // caller's products: no exact fraction.
    if (!std::isfinite(A) || !std::isfinite(B)) {
        out.FracError = -1;
        return out;
    }
    if (A == 0 || B == 0) {
        out.FracNum = 0;
        return out;
    }

    // A text in exponent form or longer than 12 characters has no exact
    // fraction; the second text is not made when the first already fails.
    const auto fits = [](const std::string& text) {
        return text.find('E') == std::string::npos && text.size() <= kMaxTextLength;
    };
    std::string s1;
    if (digitsOfA) {
        numtext::NumberDigits magnitude = *digitsOfA;
        magnitude.negative = false;
        s1 = numtext::generalText(magnitude);
    } else {
        s1 = numtext::generalText(std::fabs(A));
    }
    if (!fits(s1)) {
        out.FracError = -1;
        return out;
    }
    std::string s2 = numtext::generalText(std::fabs(B));
    if (!fits(s2)) {
        out.FracError = -1;
        return out;
    }

    // Both texts scaled by the same power of ten: integers in the same ratio.
    const std::size_t d1 = dropComma(s1);
    const std::size_t d2 = dropComma(s2);
    if (d1 > d2)
        s2.append(d1 - d2, '0');
    else
        s1.append(d2 - d1, '0');

    const auto p0 = digitsValue(s1);
    const auto q0 = digitsValue(s2);
    if (!p0 || !q0) {
        out.FracError = -1;
        return out;
    }

    const std::int64_t g = std::gcd(*p0, *q0);
    std::int64_t p = *p0 / g;
    std::int64_t q = *q0 / g;
    if (A < 0)
        p = -p;
    if (B < 0)
        q = -q;
    out.FracNum = p;
    out.FracDen = q;
    if (q > kMaxTerm || q < -kMaxTerm || p > kMaxTerm || p < -kMaxTerm)
        out.FracError = -1;
    return out;
}

KoefOutcome Koefficient(double d, double n)
{
    KoefOutcome out;
    if (d < 0 && n > 0) {
        out = {-d, -n, n};
    } else if (d < 0 && n < 0) {
        out = {-d, -n, -n};
    } else if (d > 0 && n < 0) {
        out = {d, n, -n};
    } else if (d > 0 && n > 0) {
        out = {d, n, n};
    }
    return out;
}

}  // namespace tabulon
