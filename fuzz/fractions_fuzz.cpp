// Fraction reduction: a reduced pair stands for exactly the quotient of the
// two general number texts, in lowest terms, with the signs of its inputs;
// the decision whether an exact fraction is available follows the limits
// (fixed-point texts of at most 12 characters, terms up to 100000), checked
// here with exact rational arithmetic (GMP).
#include "check.h"

#include "core/forms/fractions.h"

#include <numtext/numtext.h>

#include <fuzzer/FuzzedDataProvider.h>
#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using tabulon::FracOutcome;

// A decimal text with the comma ("12,375") as an exact rational.
mpq_class decimalValue(const std::string& text)
{
    std::string digits;
    std::size_t afterComma = 0;
    bool comma = false;
    for (char c : text) {
        if (c == ',') {
            comma = true;
            continue;
        }
        digits += c;
        afterComma += comma;
    }
    mpz_class denominator;
    mpz_ui_pow_ui(denominator.get_mpz_t(), 10, afterComma);
    mpq_class value(mpz_class(digits, 10), denominator);  // base 10: "025" is not octal
    value.canonicalize();
    return value;
}

// Inputs that reach every branch: short decimals (the usual coefficient),
// their quotients and products as the forms compute them, and raw doubles.
double someValue(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const auto mantissa = in.ConsumeIntegralInRange<std::int64_t>(-999999999999, 999999999999);
        return static_cast<double>(mantissa) / std::pow(10.0, in.ConsumeIntegralInRange(0, 12));
    }
    case 1:
        return static_cast<double>(in.ConsumeIntegralInRange(-100000, 100000))
               / static_cast<double>(in.ConsumeIntegralInRange(1, 100000));
    case 2:
        return static_cast<double>(in.ConsumeIntegralInRange(-1000, 1000)) * in.ConsumeFloatingPoint<double>();
    default:
        return in.ConsumeFloatingPoint<double>();
    }
}

std::string pairText(double a, double b)
{
    return numtext::generalText(a) + " / " + numtext::generalText(b);
}

void checkSokratit(double a, double b, FracOutcome previous)
{
    const FracOutcome out = tabulon::Sokratit(a, b, previous);
    const std::string what = pairText(a, b);
    const bool unchanged = out.FracNum == previous.FracNum && out.FracDen == previous.FracDen;

    if (!std::isfinite(a) || !std::isfinite(b)) {
        FUZZ_CHECK(out.FracError == -1 && unchanged, what);
        return;
    }
    if (a == 0 || b == 0) {
        FUZZ_CHECK(out.FracError == 0 && out.FracNum == 0 && out.FracDen == previous.FracDen, what);
        return;
    }
    const std::string s1 = numtext::generalText(std::fabs(a));
    const std::string s2 = numtext::generalText(std::fabs(b));
    if (s1.find('E') != std::string::npos || s2.find('E') != std::string::npos || s1.size() > 12 || s2.size() > 12) {
        FUZZ_CHECK(out.FracError == -1 && unchanged, what);
        return;
    }
    // The two texts scaled to integers by the same power of ten must stay
    // below 2^63; otherwise no fraction and nothing written.
    const auto scale = [](const std::string& s) {
        const auto comma = s.find(',');
        return comma == std::string::npos ? std::size_t{0} : s.size() - comma - 1;
    };
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, std::max(scale(s1), scale(s2)));
    const mpq_class p0 = decimalValue(s1) * power;
    const mpq_class q0 = decimalValue(s2) * power;
    const mpz_class limit = mpz_class(1) << 63;
    if (p0 >= limit || q0 >= limit) {
        FUZZ_CHECK(out.FracError == -1 && unchanged, what);
        return;
    }

    // The pair is the exact quotient of the texts, in lowest terms, signs
    // from the inputs; the terms decide the outcome.
    const mpq_class quotient = decimalValue(s1) / decimalValue(s2);
    const mpz_class num(std::to_string(out.FracNum), 10);
    const mpz_class den(std::to_string(out.FracDen), 10);
    FUZZ_CHECK(den != 0, what);
    FUZZ_CHECK(mpq_class(abs(num), abs(den)) == quotient, what + " gave " + num.get_str() + "/" + den.get_str());
    FUZZ_CHECK(gcd(num, den) == 1, what + " gave " + num.get_str() + "/" + den.get_str());
    FUZZ_CHECK((out.FracNum < 0) == (a < 0) && (out.FracDen < 0) == (b < 0), what);
    const bool small = abs(num) <= 100000 && abs(den) <= 100000;
    FUZZ_CHECK(out.FracError == (small ? 0 : -1), what);
    if (small) {
        // As the forms use it: close to the floating quotient.
        const double exact = static_cast<double>(out.FracNum) / static_cast<double>(out.FracDen);
        FUZZ_CHECK(std::fabs(exact - a / b) <= 1e-12 * std::fabs(a / b), what);
    }
}

void checkKoefficient(double d, double n)
{
    const tabulon::KoefOutcome k = tabulon::Koefficient(d, n);
    const std::string what = pairText(n, d);
    if (d == 0 || n == 0 || std::isnan(d) || std::isnan(n)) {
        FUZZ_CHECK(k.KoefDen == 0 && k.KoefNum == 0 && k.KoefAbsNum == 0, what);
        return;
    }
    FUZZ_CHECK(k.KoefDen == std::fabs(d) && k.KoefAbsNum == std::fabs(n), what);
    FUZZ_CHECK(k.KoefNum == (d < 0 ? -n : n), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const double a = someValue(in);
    const double b = someValue(in);
    const FracOutcome previous{in.ConsumeIntegralInRange(-1, 0), in.ConsumeIntegral<std::int64_t>(),
                               in.ConsumeIntegral<std::int64_t>()};
    checkSokratit(a, b, previous);
    checkKoefficient(b, a);
    return 0;
}
