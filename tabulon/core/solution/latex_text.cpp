/*
 * Turns exact fractions, typed decimal texts and the workbench's number texts into TeX math. For a
 * magnitude, shapeOf picks an integer, a finite decimal, a built-up fraction or a p/q fraction.
 * texNumber writes that shape and texWidth counts its characters by the same choice, so the
 * document's width checks follow what is printed. texApproximation adds a 15-digit approximation
 * only where the exact text is not an integer, a short fraction or a finite decimal. Commas become
 * {,} so that TeX spaces them as a decimal mark rather than as punctuation.
 */
#include "core/solution/latex_text.h"

#include "core/solution/exact_text.h"

#include <numtext/numtext.h>

#include <optional>
#include <vector>

namespace tabulon::solution {

namespace {

// Longest finite decimal written in place of a fraction.
constexpr std::size_t kMaxDecimalDigits = 30;
// Long digit strings in running text get a break point this often.
constexpr std::size_t kDigitsBetweenBreaks = 10;
constexpr std::size_t kLongDigits = 20;
// A fraction with a longer term is written p/q, so that it may break.
constexpr std::size_t kSlashDigits = 30;

std::string digitsWithBreaks(const std::string& digits, Breaks breaks)
{
    // Up to 20 digits are left alone. Longer runs get a break every 10 digits, so 25 digits break
    // after the 10th and the 20th.
    if (breaks == Breaks::None || digits.size() <= kLongDigits)
        return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % kDigitsBetweenBreaks == 0)
            out += "\\allowbreak ";
        out += digits[i];
    }
    return out;
}

std::string withComma(const std::string& decimal)
{
    std::string out;
    for (char c : decimal)
        out += c == ',' ? std::string("{,}") : std::string(1, c);
    return out;
}

}  // namespace

namespace {

// How a value is written; texNumber and texWidth follow the same choice.
enum class Shape { Integer, Decimal, Fraction, SlashFraction };

Shape shapeOf(const mpq_class& magnitude, NumberStyle style, Breaks breaks, std::optional<std::string>& decimal)
{
    if (magnitude.get_den() == 1)
        return Shape::Integer;
    // 1/8 in Fraction style is short and becomes \frac{1}{8}; in Decimal style it becomes 0,125.
    // 1/3 has no finite decimal, so in either style it becomes a fraction.
    if (style == NumberStyle::Decimal || !isShortFraction(magnitude)) {
        decimal = finiteDecimal(magnitude, ',', kMaxDecimalDigits);
        if (decimal)
            return Shape::Decimal;
    }
    const bool longTerms =
        decimalDigits(magnitude.get_num()) > kSlashDigits || decimalDigits(magnitude.get_den()) > kSlashDigits;
    // The slash shape is taken only when breaks are allowed and a term has more than 30 digits.
    return longTerms && breaks == Breaks::Allowed ? Shape::SlashFraction : Shape::Fraction;
}

}  // namespace

std::string texNumber(const mpq_class& value, NumberStyle style, Breaks breaks)
{
    const mpq_class magnitude = abs(value);
    const std::string sign = value < 0 ? "-" : "";
    std::optional<std::string> decimal;
    const std::string num = digitsWithBreaks(magnitude.get_num().get_str(), breaks);
    switch (shapeOf(magnitude, style, breaks, decimal)) {
    case Shape::Integer: return sign + num;
    case Shape::Decimal: return sign + withComma(*decimal);
    case Shape::SlashFraction:
        return sign + num + "/\\allowbreak " + digitsWithBreaks(magnitude.get_den().get_str(), breaks);
    case Shape::Fraction: break;
    }
    return sign + "\\frac{" + num + "}{" + digitsWithBreaks(magnitude.get_den().get_str(), breaks) + "}";
}

std::string texOperand(const mpq_class& value, NumberStyle style)
{
    const std::string text = texNumber(value, style);
    return value < 0 ? "\\left(" + text + "\\right)" : text;
}

std::size_t texWidth(const mpq_class& value, NumberStyle style)
{
    const mpq_class magnitude = abs(value);
    const std::size_t sign = value < 0 ? 1 : 0;
    std::optional<std::string> decimal;
    const std::size_t num = decimalDigits(magnitude.get_num());
    const std::size_t den = decimalDigits(magnitude.get_den());
    // Widths are always counted with breaks allowed, so a long fraction is counted as p/q. A
    // built-up fraction counts its longer term plus 1, and \allowbreak is not counted.
    switch (shapeOf(magnitude, style, Breaks::Allowed, decimal)) {
    case Shape::Integer: return sign + num;
    case Shape::Decimal: return sign + decimal->size();
    case Shape::SlashFraction: return sign + num + 1 + den;
    case Shape::Fraction: break;
    }
    return sign + 1 + (num > den ? num : den);
}

std::string texApproximation(const mpq_class& value)
{
    // finiteDecimal ignores the sign of the numerator, so value can be passed as it is.
    if (value.get_den() == 1 || isShortFraction(abs(value)) || finiteDecimal(value, ',', kMaxDecimalDigits))
        return {};
    return " \\approx " + texFromWorkbenchText(numtext::coefficientExponentForm(generalTextOf(value)));
}

std::string texDecimal(const DecimalText& text)
{
    // "-0" is written 0, as it is the number 0.
    const bool zero = (text.integerDigits + text.fractionDigits).find_first_not_of('0') == std::string::npos;
    std::string out = text.negative && !zero ? "-" : "";
    // An empty integer part, as in ",5", is written 0{,}5.
    out += text.integerDigits.empty() ? std::string("0") : text.integerDigits;
    if (!text.fractionDigits.empty())
        out += "{,}" + text.fractionDigits;
    if (text.exponent != 0)
        out += "\\cdot 10^{" + std::to_string(text.exponent) + "}";
    return out;
}

std::string texFromWorkbenchText(std::string_view text)
{
    constexpr std::string_view kMiddleDot = "\u00B7";
    std::string out;
    std::vector<std::string> closers;  // what each open parenthesis ends with
    // Characters that none of the branches below names are not copied.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The middle dot takes two bytes in UTF-8, so the index skips the second one.
        if (text.substr(i).starts_with(kMiddleDot)) {
            out += "\\cdot ";
            i += kMiddleDot.size() - 1;
        } else if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '/' || c == 'x') {
            out += c;
        } else if (c >= 'A' && c <= 'Z') {  // INF, NAN, the E of an exponent
            out += c;
        } else if (c == ',') {
            out += "{,}";
        } else if (c == '^' && i + 1 < text.size() && text[i + 1] == '(') {
            out += "^{";  // "^(-5)": the exponent in braces
            closers.push_back("}");
            ++i;
        } else if (c == '^') {
            std::size_t n = i + 1;  // "^12"; a "^" without digits is left out
            while (n < text.size() && text[n] >= '0' && text[n] <= '9')
                ++n;
            if (n > i + 1)
                out += "^{" + std::string(text.substr(i + 1, n - i - 1)) + "}";
            i = n - 1;
        } else if (c == '(') {
            // A factor at the top level is one group, kept on one line.
            out += closers.empty() ? "{(" : "(";
            // Only a top-level group gets a break point after its closing parenthesis. Nested
            // groups close with a bare ).
            closers.push_back(closers.empty() ? std::string(")}") + kFactorBreak : std::string(")"));
        } else if (c == ')' && !closers.empty()) {
            out += closers.back();
            closers.pop_back();
        }
    }
    // A text cut short still leaves every group closed.
    while (!closers.empty()) {
        out += closers.back();
        closers.pop_back();
    }
    return out;
}

}  // namespace tabulon::solution
