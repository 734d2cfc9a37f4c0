#include "core/forms/wrapping.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace tabulon {

namespace {

// The remaining text R of a wrapping: a break mark put in front of it, if
// any, followed by the not yet moved part of the original text.  Positions
// count characters (the middle dot is one).  The patterns are one or two
// ASCII characters; ASCII bytes never occur inside a multi-byte character.
//
// The text is read once at the start: where each pattern occurs, and which
// characters take more than one byte.  Every later
// question is a step along those lists, and each list is walked only
// forwards, as the text moves, so a whole wrapping is linear in the length
// of the text.
//
// A character is a UTF-8 lead byte with the continuation bytes it
// announces (fewer when the text does not have them), or any other single
// byte: a continuation byte that no lead byte claims counts as a character
// of its own, as a decoder would show it.  Positions counted and moves made
// both come from the one list of multi-byte characters, so they agree.
class Remaining {
public:
    Remaining(const std::string& text, std::initializer_list<std::string_view> patterns)
        : m_text(text), m_patterns(patterns), m_found(m_patterns.size())
    {
        findWideCharacters();
        findPatterns();
    }

    std::size_t size() const { return (m_mark ? 1 : 0) + m_length - m_offset.chars; }

    // 1-based position of the first occurrence of pattern `index`; 0 when absent.
    std::size_t pos(std::size_t index) const
    {
        const std::string_view pattern = m_patterns[index];
        if (m_mark && pattern[0] == m_mark && (pattern.size() == 1 || charAt(m_offset.byte) == pattern[1]))
            return 1;
        Occurrences& found = m_found[index];
        if (found.at.byte < m_offset.byte)
            found.advanceTo(m_offset.byte, m_wide);
        if (found.at.byte == kNone)
            return 0;
        return found.at.chars - m_offset.chars + 1 + (m_mark ? 1 : 0);
    }

    // Moves the first n characters to the current line; returns the last
    // byte moved (the mark, or a break sign when the text ends with one).
    char moveFront(std::size_t n)
    {
        char last = 0;
        if (m_mark && n > 0) {
            m_lineMark = m_mark;
            last = m_mark;
            m_mark = 0;
            --n;
        }
        if (n > 0 && m_offset.chars < m_length) {
            const std::size_t chars = std::min(m_offset.chars + n, m_length);
            while (m_wideAhead < m_wide.size() && m_wide[m_wideAhead].index < chars)
                ++m_wideAhead;
            m_offset = {chars + extraBytesBefore(m_wideAhead), chars};
            last = m_text[m_offset.byte - 1];
        }
        return last;
    }

    // The characters moved since the last line was taken: a line is the
    // mark it starts with, if moved, and one stretch of the text, so it is
    // copied once, when it is complete.
    std::string takeLine()
    {
        std::string line;
        line.reserve((m_lineMark ? 1 : 0) + m_offset.byte - m_lineFrom + 1);  // room for a product mark
        if (m_lineMark)
            line += m_lineMark;
        line.append(m_text.data() + m_lineFrom, m_offset.byte - m_lineFrom);
        m_lineMark = 0;
        m_lineFrom = m_offset.byte;
        return line;
    }

    void prepend(char mark) { m_mark = mark; }

    // Characters of the original text moved so far.
    std::size_t moved() const { return m_offset.chars; }

    std::string str() const { return (m_mark ? std::string(1, m_mark) : std::string()) + m_text.substr(m_offset.byte); }

private:
    struct Place {
        std::size_t byte = 0;
        std::size_t chars = 0;  // characters before `byte`
    };
    static constexpr std::size_t kNone = std::string::npos;

    // A character of more than one byte: its index, its first byte, and the
    // bytes beyond the first of all such characters up to and including it.
    struct Wide {
        std::size_t index;
        std::size_t byte;
        std::size_t extraBytes;
    };

    // The places of one pattern, and the first of them not behind the offset.
    struct Occurrences {
        std::vector<std::size_t> bytes;  // in text order
        std::size_t next = 0;            // index into `bytes` of `at`
        std::size_t wide = 0;            // the first wide character not before `at`
        Place at{kNone, 0};              // kNone: none left

        void start(const std::vector<Wide>& wideCharacters)
        {
            next = 0;
            settle(wideCharacters);
        }

        [[gnu::noinline]] void advanceTo(std::size_t byte, const std::vector<Wide>& wideCharacters)
        {
            while (next < bytes.size() && bytes[next] < byte)
                ++next;
            settle(wideCharacters);
        }

    private:
        void settle(const std::vector<Wide>& wideCharacters)
        {
            if (next == bytes.size()) {
                at = {kNone, 0};
                return;
            }
            at.byte = bytes[next];
            while (wide < wideCharacters.size() && wideCharacters[wide].byte < at.byte)
                ++wide;
            at.chars = at.byte - (wide > 0 ? wideCharacters[wide - 1].extraBytes : 0);
        }
    };

    static bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

    char charAt(std::size_t byte) const { return byte < m_text.size() ? m_text[byte] : '\0'; }

    std::size_t extraBytesBefore(std::size_t wide) const { return wide > 0 ? m_wide[wide - 1].extraBytes : 0; }

    // Bytes a lead byte announces after itself: 1 to 3, 0 for a byte that
    // leads nothing.
    static std::size_t announced(unsigned char c)
    {
        if (c >= 0xC0 && c < 0xE0)
            return 1;
        if (c >= 0xE0 && c < 0xF0)
            return 2;
        if (c >= 0xF0 && c < 0xF8)
            return 3;
        return 0;
    }

    // Eight bytes at a time: a word with no top bit set is eight
    // one-byte characters.
    void findWideCharacters()
    {
        constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
        const auto* const bytes = reinterpret_cast<const unsigned char*>(m_text.data());
        const std::size_t size = m_text.size();
        std::size_t extra = 0;  // bytes beyond the first of the characters so far
        for (std::size_t i = 0; i < size;) {
            if (size - i >= 8) {
                std::uint64_t word;
                std::memcpy(&word, bytes + i, sizeof word);
                if ((word & kTopBits) == 0) {
                    i += 8;
                    continue;
                }
            }
            std::size_t length = 1;
            for (std::size_t wanted = announced(bytes[i]); wanted > 0 && i + length < size; --wanted) {
                if (!isContinuation(bytes[i + length]))
                    break;
                ++length;
            }
            if (length > 1) {
                extra += length - 1;
                m_wide.push_back({i - (extra - (length - 1)), i, extra});
            }
            i += length;
        }
        m_length = size - extra;
    }

    // Calls f with each byte offset where c stands, in order.  Eight bytes at
    // a time: in x = word ^ c·0x0101..., a byte is zero exactly where c is,
    // and ((x & 0x7F..) + 0x7F..) | x has the top bit of each byte set
    // exactly where that byte is not zero (no carry crosses a byte).
    template <typename F>
    void forEachPlaceOf(char c, F f) const
    {
        static_assert(std::endian::native == std::endian::little, "the lowest bit is the first byte");
        constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
        const std::uint64_t spread = 0x0101010101010101ULL * static_cast<unsigned char>(c);
        const char* const data = m_text.data();
        const std::size_t size = m_text.size();
        std::size_t i = 0;
        for (; size - i >= 8; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            const std::uint64_t x = word ^ spread;
            for (std::uint64_t found = ~(((x & kLowBits) + kLowBits) | x | kLowBits); found != 0; found &= found - 1)
                f(i + static_cast<std::size_t>(std::countr_zero(found)) / 8);
        }
        for (; i < size; ++i)
            if (data[i] == c)
                f(i);
    }

    // The patterns that share a first character are found in one pass.
    void findPatterns()
    {
        for (std::size_t p = 0; p < m_patterns.size(); ++p) {
            const char first = m_patterns[p][0];
            bool seen = false;
            for (std::size_t q = 0; q < p; ++q)
                seen = seen || m_patterns[q][0] == first;
            if (seen)
                continue;
            // The patterns starting with `first`, by their second character.
            std::array<std::vector<std::size_t>*, 256> bySecond{};
            std::vector<std::size_t>* single = nullptr;
            for (std::size_t q = p; q < m_patterns.size(); ++q) {
                if (m_patterns[q][0] != first)
                    continue;
                if (m_patterns[q].size() == 1)
                    single = &m_found[q].bytes;
                else
                    bySecond[static_cast<unsigned char>(m_patterns[q][1])] = &m_found[q].bytes;
            }
            forEachPlaceOf(first, [&](std::size_t i) {
                if (single)
                    single->push_back(i);
                if (std::vector<std::size_t>* pair = bySecond[static_cast<unsigned char>(charAt(i + 1))])
                    pair->push_back(i);
            });
        }
        for (Occurrences& found : m_found)
            found.start(m_wide);
    }

    const std::string& m_text;
    std::vector<std::string_view> m_patterns;
    mutable std::vector<Occurrences> m_found;  // per pattern
    std::vector<Wide> m_wide;
    std::size_t m_wideAhead = 0;  // the first wide character at or after the offset
    std::size_t m_length = 0;     // characters of the original text
    Place m_offset;               // the first character not yet moved
    char m_mark = 0;              // break mark in front, 0 for none
    char m_lineMark = 0;          // the mark moved to the current line, 0 for none
    std::size_t m_lineFrom = 0;   // the first byte of the text on the current line
};

// ---- Perenos1: sums of monomials, broken at every sign ----

constexpr std::size_t kMonomialLimit = 90;

struct SignBreaks {
    std::size_t plus;
    std::size_t minus;
    std::size_t first() const { return std::min(plus, minus); }   // both present
    std::size_t second() const { return std::max(plus, minus); }  // both present
};

enum SignPattern : std::size_t { kPlus, kMinus };

SignBreaks signBreaks(const Remaining& r) { return {r.pos(kPlus), r.pos(kMinus)}; }

// Length of the next segment: up to the first sign, or, when the text
// begins with a sign, up to the first sign of the other kind.  0 when there
// is no sign, or when every sign lies at or beyond the limit.
std::size_t monomialSegment(const SignBreaks& b)
{
    if (b.plus && b.minus) {
        if (b.first() >= kMonomialLimit)
            return 0;
        return b.first() == 1 ? b.second() : b.first();
    }
    const std::size_t only = b.plus ? b.plus : b.minus;
    return only < kMonomialLimit ? only : 0;
}

std::size_t monomialStartCount(const SignBreaks& b)
{
    if (b.plus && b.minus)
        return b.first() == 1 ? b.second() : b.first();
    if (b.plus)
        return b.plus + 1;
    if (b.minus)
        return b.minus + 1;
    return 1;
}

// ---- Perenos: sums of products of parenthesised factors ----

constexpr std::size_t kProductLimit = 104;

enum class Mark { Plus, Minus, Product };

struct FactorBreaks {
    std::size_t plus;     // first ")+"
    std::size_t minus;    // first ")-"
    std::size_t product;  // first ")("
    std::array<std::size_t, 3> sorted() const
    {
        const std::size_t low = std::min(plus, minus);
        const std::size_t high = std::max(plus, minus);
        if (product <= low)
            return {product, low, high};
        if (product <= high)
            return {low, product, high};
        return {low, high, product};
    }
};

enum FactorPattern : std::size_t { kAfterPlus, kAfterMinus, kBetweenFactors };

FactorBreaks factorBreaks(const Remaining& r)
{
    return {r.pos(kAfterPlus), r.pos(kAfterMinus), r.pos(kBetweenFactors)};
}

std::size_t productStartCount(const FactorBreaks& b)
{
    const auto [qp, qm, qs] = b;
    std::size_t c = 0;
    if (0 < qp && qp < qm && qp < qs)
        c = qp + 1;
    if (0 < qm && qm < qp && qm < qs)
        c = qm + 1;
    if (0 < qs && qs < qp && qs < qm)
        c = qs;
    if (qp == 0 && qs > qm)
        c = qm + 1;
    if (qp == 0 && qs < qm)
        c = qs;
    if (qm == 0 && qs > qp)
        c = qp + 1;
    if (qm == 0 && qs < qp)
        c = qs;
    return c;
}

struct ProductSegment {
    std::size_t length = 0;  // 0: no segment
    Mark mark = Mark::Product;
    // The estimate of the next segment's length added to the count: either
    // the distance to the next break of another kind, or, when the first
    // ")(" after the cut comes before that, its position.
    std::size_t fallbackAdd = 0;
    std::size_t nextBreakDistance = 0;  // r is used when r < this
};

// The earliest break point present, when a rule applies to it.
ProductSegment productSegment(const FactorBreaks& b)
{
    const auto [qp, qm, qs] = b;
    const auto [s0, s1, s2] = b.sorted();
    const std::size_t earliest = s0 ? s0 : (s1 ? s1 : s2);
    if (earliest == 0 || earliest >= kProductLimit)
        return {};
    // Distances are only compared with r when the rule uses them; a value
    // of 0 means "never use r".
    if (0 < qp && qp < qm && qp < qs)
        return {qp + 1, Mark::Plus, s1 - s0, 0};
    if (0 < qm && qm < qp && qm < qs)
        return {qm + 1, Mark::Minus, s1 - s0, 0};
    if (0 < qs && qs < qp && qs < qm)
        return {qs, Mark::Product, s1 - s0, std::min(qp - qs, qm - qs)};
    if (qp == 0 && 0 < qm && qm < qs)
        return {qm + 1, Mark::Minus, s2 - s1, qs - qm};
    if (qp == 0 && qm > 0 && 0 < qs && qs < qm)
        return {qs, Mark::Product, s2 - s1, qm - qs};
    if (qm == 0 && 0 < qp && qp < qs)
        return {qp + 1, Mark::Plus, s2 - s1, qs - qp};
    if (qm == 0 && qp > 0 && 0 < qs && qs < qp)
        return {qs, Mark::Product, s2 - s1, qp - qs};
    if (qp == 0 && qm == 0 && qs > 0)
        return {qs, Mark::Product, s2 - s1, 0};
    return {};
}

}  // namespace

std::vector<std::string> Perenos1(const std::string& text)
{
    std::vector<std::string> lines;
    lines.reserve(text.size() / kMonomialLimit + 2);
    Remaining rest(text, {"+", "-"});
    char mark = '+';
    while (rest.size() > kMonomialLimit) {
        const std::size_t movedBefore = rest.moved();
        std::size_t count = monomialStartCount(signBreaks(rest));
        while (count < kMonomialLimit) {
            const std::size_t q = monomialSegment(signBreaks(rest));
            if (q == 0)
                break;
            mark = rest.moveFront(q);
            count += q;
        }
        std::string line = rest.takeLine();
        if (rest.moved() == movedBefore) {
            // No segment fits, or nothing but the repeated sign: what
            // remains, sign included, is the last line.
            lines.push_back(line + rest.str());
            return lines;
        }
        rest.prepend(mark);
        lines.push_back(std::move(line));
    }
    lines.push_back(rest.str());
    return lines;
}

std::vector<std::string> Perenos(const std::string& text)
{
    std::vector<std::string> lines;
    lines.reserve(text.size() / kProductLimit + 2);
    Remaining rest(text, {")+", ")-", ")("});
    Mark mark = Mark::Product;
    while (rest.size() > kProductLimit) {
        const std::size_t movedBefore = rest.moved();
        std::size_t count = productStartCount(factorBreaks(rest));
        while (count < kProductLimit) {
            const ProductSegment segment = productSegment(factorBreaks(rest));
            if (segment.length == 0)
                break;
            rest.moveFront(segment.length);
            const std::size_t r = rest.pos(kBetweenFactors);
            count += r < segment.nextBreakDistance ? r : segment.fallbackAdd;
            mark = segment.mark;
        }
        std::string line = rest.takeLine();
        if (rest.moved() == movedBefore) {
            lines.push_back(line + rest.str());  // no segment fits: what remains is the last line
            return lines;
        }
        switch (mark) {
        case Mark::Plus:
            rest.prepend('+');
            break;
        case Mark::Minus:
            rest.prepend('-');
            break;
        case Mark::Product:
            line += '*';
            rest.prepend('*');
            break;
        }
        lines.push_back(std::move(line));
    }
    lines.push_back(rest.str());
    return lines;
}

}  // namespace tabulon
