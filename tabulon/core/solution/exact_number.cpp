/*
 * Reads a decimal text into an exact rational. The accepted form is: blanks or tabs around it, an
 * optional sign, digits with a comma as the decimal separator, then optionally an E/e exponent or
 * the "·(10^e)" form. kMaxMantissaDigits and kMaxExponent bound the size. readDecimalText only
 * splits the text and checks it; exactValue turns the parts into digits·10^scale.
 */
#include "core/solution/exact_number.h"

namespace tabulon::solution {

namespace {

constexpr std::string_view kPowerOfTen = "\u00B7(10^";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view s)
{
    // Only spaces and tabs count as blanks.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Consumes the leading digits from s and returns them; s keeps the rest.
std::string_view takeDigits(std::string_view& s)
{
    std::size_t n = 0;
    while (n < s.size() && isDigit(s[n]))
        ++n;
    const std::string_view digits = s.substr(0, n);
    s.remove_prefix(n);
    return digits;
}

// An optional sign and at least one digit, nothing else; the value, or
// nothing beyond the limit.
std::optional<long> readExponent(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::string_view digits = takeDigits(s);
    // A bare sign, or anything after the digits, is rejected.
    if (digits.empty() || !s.empty())
        return std::nullopt;
    long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checked after each digit, so a long digit string is refused before it grows further;
        // leading zeros are fine: "007" reads as 7.
        if (value > kMaxExponent)
            return std::nullopt;
    }
    return negative ? -value : value;
}

// The exponent of "·(10^e)" or "·(10^(e))", the text after the mantissa.
std::optional<long> readPowerOfTen(std::string_view s)
{
    if (!s.starts_with(kPowerOfTen))
        return std::nullopt;
    s.remove_prefix(kPowerOfTen.size());
    // "(-3))" becomes "-3" by dropping the opening parenthesis and both closing ones; "5)" becomes
    // "5".
    if (s.starts_with('(') && s.ends_with("))"))
        return readExponent(s.substr(1, s.size() - 3));
    if (s.ends_with(')'))
        return readExponent(s.substr(0, s.size() - 1));
    return std::nullopt;
}

}  // namespace

std::optional<DecimalText> readDecimalText(std::string_view text)
{
    std::string_view s = trimBlanks(text);
    DecimalText decimal;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        decimal.negative = s.front() == '-';
        s.remove_prefix(1);
    }
    decimal.integerDigits = takeDigits(s);
    // Either side of the comma may be empty ("12," or ",5"), but not both, as the count below
    // requires a digit.
    if (!s.empty() && s.front() == ',') {
        s.remove_prefix(1);
        decimal.fractionDigits = takeDigits(s);
    }
    const std::size_t digits = decimal.integerDigits.size() + decimal.fractionDigits.size();
    if (digits == 0 || digits > kMaxMantissaDigits)
        return std::nullopt;
    if (s.empty())
        return decimal;
    std::optional<long> exponent;
    // "1,5E-3" takes this branch; any other suffix must be the power-of-ten form.
    if (s.front() == 'E' || s.front() == 'e')
        exponent = readExponent(s.substr(1));
    else
        exponent = readPowerOfTen(s);
    if (!exponent)
        return std::nullopt;
    decimal.exponent = *exponent;
    return decimal;
}

mpq_class exactValue(const DecimalText& text)
{
    mpz_class digits;
    const std::string all = text.integerDigits + text.fractionDigits;
    digits.set_str(all, 10);
    if (text.negative)
        digits = -digits;
    // The fraction digits shift the exponent down: "1,25E1" gives digits 125 and scale 1-2 = -1,
    // so 125/10.
    const long scale = text.exponent - static_cast<long>(text.fractionDigits.size());
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    mpq_class value = scale < 0 ? mpq_class(digits, power) : mpq_class(digits * power);
    // Needed because a quotient built from numerator and denominator is not reduced: 125/10
    // becomes 25/2.
    value.canonicalize();
    return value;
}

std::optional<mpq_class> exactValueOf(std::string_view text)
{
    const auto decimal = readDecimalText(text);
    if (!decimal)
        return std::nullopt;
    return exactValue(*decimal);
}

}  // namespace tabulon::solution
