#include "numtext.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace numtext {

namespace {

constexpr int kSignificantDigits = 15;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string rewriteExponent(std::string_view text, std::string_view open, std::string_view close,
                            std::string_view openNegative, std::string_view closeNegative)
{
    const auto p = text.find('E');
    if (p == std::string_view::npos)
        return std::string(text);
    const std::string_view exponent = text.substr(p + 1);
    const bool negative = exponent.find('-') != std::string_view::npos;
    std::string out(text.substr(0, p));
    out += negative ? openNegative : open;
    out += exponent;
    out += negative ? closeNegative : close;
    return out;
}

}  // namespace

std::string generalText(long double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    // "%.14Le" rounds correctly to 15 significant digits: d.dddddddddddddde±x
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kSignificantDigits - 1, value);
    std::string_view s(buf);
    const bool negative = s.front() == '-';
    if (negative)
        s.remove_prefix(1);
    const auto ePos = s.find('e');
    std::string digits;
    for (char c : s.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    const int exponent = std::atoi(std::string(s.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            out += "0,";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
        } else {
            const auto intDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, intDigits);
                out += ',';
                out += digits.substr(intDigits);
            }
        }
    } else {
        out += digits.front();
        if (digits.size() > 1) {
            out += ',';
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exponent);
    }
    return out;
}

std::string coefficientExponentForm(std::string_view text)
{
    return rewriteExponent(text, "\u00B7(10^", ")", "\u00B7(10^(", "))");
}

std::string nodeExponentForm(std::string_view text)
{
    return rewriteExponent(text, "\u00B7(10^", ")", "\u00B710^(", ")");
}

std::string cutAfterComma(std::string_view text, std::size_t digits)
{
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || text.size() - comma - 1 <= digits)
        return std::string(text);
    return std::string(text.substr(0, comma + 1 + digits));
}

std::string firstDotToComma(std::string_view text)
{
    std::string out(text);
    const auto dot = out.find('.');
    if (dot != std::string::npos)
        out[dot] = ',';
    return out;
}

std::string floatErrorMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

std::string intErrorMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

long double readExtended(std::string_view text)
{
    const std::string_view s = trimBlanks(text);
    std::string plain;  // the same number with a "." for strtold
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        plain += s[i++];
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        plain += s[i++];
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == ',') {
        plain += '.';
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        throw ConversionError(floatErrorMessage(text));
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            plain += s[i++];
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            plain += s[i++];
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            throw ConversionError(floatErrorMessage(text));
    }
    if (i != s.size())
        throw ConversionError(floatErrorMessage(text));

    errno = 0;
    const long double value = std::strtold(plain.c_str(), nullptr);
    if (std::isinf(value))
        throw ConversionError(floatErrorMessage(text));
    return value;
}

std::int32_t readInt(std::string_view text)
{
    const std::string_view s = trimBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i == s.size())
        throw ConversionError(intErrorMessage(text));
    std::int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        if (!isDigit(s[i]))
            throw ConversionError(intErrorMessage(text));
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > 2147483648LL)
            throw ConversionError(intErrorMessage(text));
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL)
        throw ConversionError(intErrorMessage(text));
    return static_cast<std::int32_t>(value);
}

std::size_t charCount(std::string_view utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

}  // namespace numtext
