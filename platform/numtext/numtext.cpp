#include "numtext.h"

#include <algorithm>
#include <array>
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

// Copies n <= 15 digits starting among the first 15 of a NumberDigits to o,
// which has room for 16 bytes: always 16 bytes at once (the digits are
// padded), a fixed-size copy instead of a variable one.
char* copyDigits(const char* from, std::size_t n, char* o)
{
    std::memcpy(o, from, 16);
    return o + n;
}

// Writes the general number text of d (a finite value other than zero) at
// o, with at most `decimals` digits after the comma of a plain text (cut,
// not rounded); an exponent form ends with what writeExponent(o, exponent)
// writes.  Returns the end.  At most a sign, "0," and four zeros before 15
// digits, or a sign, 15 digits, a comma and the exponent's own text; up to
// 16 bytes past the text's last digit may be written over.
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
            o = copyDigits(d.digits + 1, count - 1, o);
        }
        return writeExponent(o, d.exponent);
    }
    if (d.exponent < 0) {
        const auto zeros = static_cast<std::size_t>(-d.exponent - 1);
        *o++ = '0';
        *o++ = ',';
        o = std::fill_n(o, std::min(zeros, decimals), '0');
        if (zeros < decimals)
            o = copyDigits(d.digits, std::min(count, decimals - zeros), o);
        return o;
    }
    const auto intDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (count <= intDigits) {
        o = copyDigits(d.digits, count, o);
        return std::fill_n(o, intDigits - count, '0');
    }
    o = copyDigits(d.digits, intDigits, o);
    *o++ = ',';
    return copyDigits(d.digits + intDigits, std::min(count - intDigits, decimals), o);
}

}  // namespace

namespace {

// GCC's 128-bit integers; __extension__ says they are meant.
__extension__ typedef unsigned __int128 Uint128;

// 5^k for k = 0..27, each below 2^63.
constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    std::uint64_t p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 5;
    }
    return powers;
}();

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

// The digits of n < 10^8 after its first pair, from t, n/10^6 in fixed
// point with 48 bits after the point, rounded up.  Its error, below 0,3·n
// units, stays under one unit of the sixth digit after the point (2^48/10^6
// units), so each pair read after multiplying the fraction by 100 is exact
// (checked for every n).  Each pair costs one multiplication, not a chain
// of divisions.
constexpr std::uint64_t kOneMillionth = 281'474'977;  // ceil(2^48 / 10^6)
constexpr int kPointBits = 48;

void writeThreePairs(std::uint64_t t, char* out)
{
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << kPointBits) - 1;
    const std::uint64_t first = (t & kFraction) * 100;
    const std::uint64_t second = (first & kFraction) * 100;
    const std::uint64_t third = (second & kFraction) * 100;
    std::memcpy(out, kDigitPairs + 2 * (first >> kPointBits), 2);
    std::memcpy(out + 2, kDigitPairs + 2 * (second >> kPointBits), 2);
    std::memcpy(out + 4, kDigitPairs + 2 * (third >> kPointBits), 2);
}

// The 15 digits of n < 10^15: 7 of the part above 10^8, then 8.
void writeFifteenDigits(std::uint64_t n, char* out)
{
    const std::uint64_t high = n / 100'000'000 * kOneMillionth;
    const std::uint64_t low = n % 100'000'000 * kOneMillionth;
    out[0] = static_cast<char>('0' + (high >> kPointBits));
    writeThreePairs(high, out + 1);
    std::memcpy(out + 7, kDigitPairs + 2 * (low >> kPointBits), 2);
    writeThreePairs(low, out + 9);
}

// The 15 correctly rounded digits of a value of magnitude from about 10^-13
// to 10^14, found with integer arithmetic alone.  The magnitude is m·2^q
// exactly, with 2^63 <= m < 2^64; scaled by 10^k = 5^k·2^k (1 <= k <= 27)
// it is m·5^k·2^(q+k), where m·5^k < 2^127 fits 128 bits and the shift
// right by -(q+k) is rounded half to even from the bits it drops, as the C
// library rounds the exact value.  False outside that range: the caller
// converts the general way.
bool exactDigits(std::uint64_t m, int q, bool negative, NumberDigits& d)
{
    constexpr std::uint64_t kLow = 100'000'000'000'000;    // 10^14
    constexpr std::uint64_t kHigh = 1'000'000'000'000'000; // 10^15
    // floor(log10 of the magnitude) is e or e + 1, e = floor((q + 63)·log10 2).
    const int e = ((q + 63) * 78913) >> 18;
    int k = 14 - e;  // the magnitude·10^k lies in [10^14, 10^16)
    if (k < 1 || k > 27)
        return false;
    Uint128 product = static_cast<Uint128>(m) * kPowersOfFive[static_cast<std::size_t>(k)];
    int shift = -(q + k);  // from 1 to 81: the product is below 2^127, the result at least 2^46
    auto whole = static_cast<std::uint64_t>(product >> shift);
    if (whole >= kHigh) {
        --k;
        product = static_cast<Uint128>(m) * kPowersOfFive[static_cast<std::size_t>(k)];
        ++shift;
        whole = static_cast<std::uint64_t>(product >> shift);
    }
    const Uint128 dropped = product - (static_cast<Uint128>(whole) << shift);
    const Uint128 half = static_cast<Uint128>(1) << (shift - 1);
    if (dropped > half || (dropped == half && (whole & 1) != 0))
        ++whole;
    int exponent = 14 - k;
    if (whole == kHigh) {  // rounded up to the next power of ten
        whole = kLow;
        ++exponent;
    }
    d.negative = negative;
    d.exponent = exponent;
    writeFifteenDigits(whole, d.digits);
    std::size_t count = kSignificantDigits;
    while (count > 1 && d.digits[count - 1] == '0')
        --count;
    d.count = static_cast<unsigned char>(count);
    return true;
}

// exactDigits of an extended value: its 64-bit significand and exponent.
bool exactDigits(long double value, NumberDigits& d)
{
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t m;
    std::uint16_t signAndExponent;
    std::memcpy(&m, bytes, sizeof m);
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    if (biased == 0 || (m >> 63) == 0)
        return false;  // subnormal or unnormal: far outside the range anyway
    return exactDigits(m, biased - 16383 - 63, (signAndExponent & 0x8000) != 0, d);
}

}  // namespace

NumberDigits numberDigits(double value)
{
    // A normal double's bits, read as integers: no trip through extended
    // precision for the values the tables show most.
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    NumberDigits d;
    if (biased != 0 && biased != 0x7FF) {
        const std::uint64_t m = (bits << 11) | (std::uint64_t{1} << 63);
        if (exactDigits(m, biased - 1023 - 63, (bits >> 63) != 0, d))
            return d;
    }
    return numberDigits(static_cast<long double>(value));
}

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
    if (exactDigits(value, d))
        return d;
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
    char out[48];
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
