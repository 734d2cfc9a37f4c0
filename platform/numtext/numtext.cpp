#include "numtext.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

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
    const std::string_view before = negative ? openNegative : open;
    const std::string_view after = negative ? closeNegative : close;
    std::string out;
    out.reserve(p + before.size() + exponent.size() + after.size());
    out.append(text.substr(0, p)).append(before).append(exponent).append(after);
    return out;
}

}  // namespace

ScientificText scientificText(long double value)
{
    ScientificText out{};
    char* const last = out.text + sizeof out.text;
    // Most values shown are doubles widened to extended precision.  For them
    // the double conversion (Ryu) yields the same correctly rounded digits
    // several times faster than the C library's multi-precision one, which
    // std::to_chars also falls back on for long double.
    if (std::fabs(value) <= std::numeric_limits<double>::max()) {
        const auto narrow = static_cast<double>(value);
        if (static_cast<long double>(narrow) == value) {
            const auto result = std::to_chars(out.text, last, narrow, std::chars_format::scientific,
                                              kSignificantDigits - 1);
            out.size = static_cast<std::size_t>(result.ptr - out.text);
            return out;
        }
    }
    const int written = std::snprintf(out.text, sizeof out.text, "%.*Le", kSignificantDigits - 1, value);
    out.size = static_cast<std::size_t>(written);
    return out;
}

namespace {

// Writes the general number text of d (a finite value other than zero) at
// o, with at most `decimals` digits after the comma of a plain text (cut,
// not rounded); an exponent form ends with what writeExponent(o, exponent)
// writes.  Returns the end.  At most a sign, "0," and four zeros before 15
// digits, or a sign, 15 digits, a comma and the exponent's own text.
template <typename ExponentWriter>
char* writeGeneral(const NumberDigits& d, char* o, std::size_t decimals, ExponentWriter writeExponent)
{
    const std::size_t count = d.count;
    if (d.negative)
        *o++ = '-';
    if (d.exponent < -4 || d.exponent >= kSignificantDigits) {
        *o++ = d.digits[0];
        if (count > 1) {
            *o++ = ',';
            o = std::copy_n(d.digits + 1, count - 1, o);
        }
        return writeExponent(o, d.exponent);
    }
    if (d.exponent < 0) {
        const auto zeros = static_cast<std::size_t>(-d.exponent - 1);
        *o++ = '0';
        *o++ = ',';
        o = std::fill_n(o, std::min(zeros, decimals), '0');
        if (zeros < decimals)
            o = std::copy_n(d.digits, std::min(count, decimals - zeros), o);
        return o;
    }
    const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (count <= intDigits) {
        o = std::copy_n(d.digits, count, o);
        return std::fill_n(o, intDigits - count, '0');
    }
    o = std::copy_n(d.digits, intDigits, o);
    *o++ = ',';
    return std::copy_n(d.digits + intDigits, std::min(count - intDigits, decimals), o);
}

}  // namespace

NumberDigits numberDigits(long double value)
{
    NumberDigits d;
    if (std::isnan(value)) {
        d.special = "NAN";
        return d;
    }
    if (std::isinf(value)) {
        d.special = value < 0 ? "-INF" : "INF";
        return d;
    }
    if (value == 0) {
        d.special = "0";
        return d;
    }
    // d.dddddddddddddde±x, rounded correctly to 15 significant digits.
    const ScientificText scientific = scientificText(value);
    const char* p = scientific.text;
    const char* const end = p + scientific.size;
    d.negative = *p == '-';
    if (d.negative)
        ++p;
    d.digits[0] = p[0];
    std::memcpy(d.digits + 1, p + 2, kSignificantDigits - 1);
    p += kSignificantDigits + 2;  // past the digits, the point and the 'e'
    const bool negativeExponent = *p++ == '-';
    int exponent = 0;
    for (; p < end; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.exponent = negativeExponent ? -exponent : exponent;
    std::size_t count = kSignificantDigits;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    d.count = static_cast<unsigned char>(count);
    return d;
}

std::string generalText(const NumberDigits& digits)
{
    if (digits.count == 0)
        return std::string(digits.special);
    char out[32];
    char* const end = writeGeneral(digits, out, kAllDecimals, [&out](char* o, int exponent) {
        *o++ = 'E';
        return std::to_chars(o, out + sizeof out, exponent).ptr;
    });
    return std::string(out, end);
}

std::string generalText(long double value) { return generalText(numberDigits(value)); }

NumberText tableText(const NumberDigits& digits, std::size_t decimals)
{
    NumberText result;
    char* const last = result.text + sizeof result.text;
    if (digits.count == 0) {
        result.size = digits.special.copy(result.text, sizeof result.text);
        result.characters = result.size;
        return result;
    }
    bool dotted = false;
    char* const end = writeGeneral(digits, result.text, decimals, [last, &dotted](char* o, int exponent) {
        // "·(10^e)", or "·(10^(-e))" for a negative exponent.
        const std::string_view open = exponent < 0 ? "\u00B7(10^(" : "\u00B7(10^";
        o = std::copy(open.begin(), open.end(), o);
        o = std::to_chars(o, last, exponent).ptr;
        *o++ = ')';
        if (exponent < 0)
            *o++ = ')';
        dotted = true;
        return o;
    });
    result.size = static_cast<std::size_t>(end - result.text);
    result.characters = result.size - (dotted ? kMiddleDot.size() - 1 : 0);
    return result;
}

NumberText tableText(long double value, std::size_t decimals) { return tableText(numberDigits(value), decimals); }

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

std::string quotedText(std::string_view text)
{
    // Cut before the first byte of character kQuotedChars + 1.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;
        if (chars++ == kQuotedChars)
            return std::string(text.substr(0, i)) + "…";
    }
    return std::string(text);
}

std::string floatErrorMessage(std::string_view text)
{
    return "'" + quotedText(text) + "' is not a valid floating point value";
}

std::string intErrorMessage(std::string_view text)
{
    return "'" + quotedText(text) + "' is not a valid integer value";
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
    // Every byte but the continuation bytes (10xxxxxx) starts a character.
    // Eight bytes at a time: a continuation byte has its top bit set and the
    // next one clear.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    std::size_t continuation = 0;
    std::size_t i = 0;
    for (; utf8.size() - i >= 8; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, utf8.data() + i, sizeof word);
        continuation += static_cast<std::size_t>(std::popcount(word & ~(word << 1) & kTopBits));
    }
    for (; i < utf8.size(); ++i)
        continuation += (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80 ? 1 : 0;
    return utf8.size() - continuation;
}

}  // namespace numtext
