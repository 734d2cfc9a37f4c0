#include "core/solution/exact_text.h"

#include <numtext/numtext.h>

#include <cstdlib>

namespace tabulon::solution {

namespace {

constexpr int kSignificantDigits = 15;
// A fraction up to these lengths of its terms reads best as a fraction.
constexpr std::size_t kShortNumerator = 9;
constexpr std::size_t kShortDenominator = 6;

mpz_class powerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

// |value| * 10^shift as an exact fraction.
mpq_class scaledByTen(const mpq_class& magnitude, long shift)
{
    const mpz_class power = powerOfTen(static_cast<unsigned long>(shift < 0 ? -shift : shift));
    mpq_class scaled = shift < 0 ? mpq_class(magnitude / mpq_class(power)) : mpq_class(magnitude * power);
    return scaled;
}

}  // namespace

std::size_t decimalDigits(const mpz_class& value)
{
    if (value == 0)
        return 1;
    const mpz_class magnitude = abs(value);
    std::size_t digits = mpz_sizeinbase(magnitude.get_mpz_t(), 10);
    // mpz_sizeinbase may be one too large.
    if (magnitude < powerOfTen(static_cast<unsigned long>(digits - 1)))
        --digits;
    return digits;
}

bool isShortFraction(const mpq_class& value)
{
    return decimalDigits(value.get_num()) <= kShortNumerator && decimalDigits(value.get_den()) <= kShortDenominator;
}

std::string generalTextOf(const mpq_class& value)
{
    if (value == 0)
        return "0";
    const mpq_class magnitude = abs(value);
    // e with 10^e <= |value| < 10^(e+1).
    long e = static_cast<long>(decimalDigits(magnitude.get_num())) - static_cast<long>(decimalDigits(magnitude.get_den()));
    if (scaledByTen(magnitude, -e) < 1)
        --e;
    // The 15 significant digits, rounded half to even.
    const mpq_class scaled = scaledByTen(magnitude, kSignificantDigits - 1 - e);
    mpz_class digits = scaled.get_num() / scaled.get_den();
    const mpq_class rest = scaled - mpq_class(digits);
    const int half = cmp(rest, mpq_class(1, 2));
    if (half > 0 || (half == 0 && mpz_odd_p(digits.get_mpz_t())))
        ++digits;
    if (digits == powerOfTen(kSignificantDigits)) {
        digits /= 10;
        ++e;
    }
    // 15 digits and an exponent denote a number an extended value holds
    // exactly in its 15 leading digits, so the workbench's own text shapes it.
    const std::string text = (value < 0 ? "-" : "") + digits.get_str() + "e" + std::to_string(e - (kSignificantDigits - 1));
    return numtext::generalText(std::strtold(text.c_str(), nullptr));
}

std::optional<std::string> finiteDecimal(const mpq_class& value, char point, std::size_t maxDigits)
{
    mpz_class den = value.get_den();
    unsigned long twos = mpz_scan1(den.get_mpz_t(), 0);
    mpz_tdiv_q_2exp(den.get_mpz_t(), den.get_mpz_t(), twos);
    unsigned long fives = 0;
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++fives;
    }
    if (den != 1)
        return std::nullopt;
    const unsigned long places = twos > fives ? twos : fives;
    const mpz_class scaled = abs(value.get_num()) * (powerOfTen(places) / value.get_den());
    std::string digits = scaled.get_str();
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (digits.size() > maxDigits)
        return std::nullopt;
    if (places > 0)
        digits.insert(digits.size() - places, 1, point);
    return (value < 0 ? "-" : "") + digits;
}

}  // namespace tabulon::solution
