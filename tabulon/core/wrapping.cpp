#include "wrapping.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace tabulon {

namespace {

// The remaining text R of a wrapping: a break mark put in front of it, if
// any, followed by the not yet moved part of the original text.  Positions
// count characters (the middle dot is one).  Each pattern's first occurrence
// is remembered and searched again only once the text has moved past it, so
// a whole wrapping reads the text a few times at most.  The patterns are
// ASCII, whose bytes never occur inside a multi-byte character.
class Remaining {
public:
    Remaining(const std::string& text, std::vector<std::string_view> patterns)
        : m_text(text), m_patterns(std::move(patterns)), m_found(m_patterns.size())
    {
    }

    std::size_t size() const { return (m_mark ? 1 : 0) + m_length - m_offset.chars; }

    // 1-based position of the first occurrence of pattern `index`; 0 when absent.
    std::size_t pos(std::size_t index) const
    {
        const std::string_view pattern = m_patterns[index];
        if (m_mark && pattern.front() == m_mark && m_text.compare(m_offset.byte, pattern.size() - 1, pattern, 1) == 0)
            return 1;
        Found& found = m_found[index];
        if (!found.absent && (!found.searched || found.at.byte < m_offset.byte)) {
            found.searched = true;
            const std::size_t byte = m_text.find(pattern, m_offset.byte);
            found.absent = byte == std::string::npos;
            if (!found.absent)
                found.at = {byte, m_offset.chars + countCharacters(m_offset.byte, byte)};
        }
        if (found.absent)
            return 0;
        return found.at.chars - m_offset.chars + 1 + (m_mark ? 1 : 0);
    }

    // Moves the first n characters to the end of `line`; returns the last
    // byte moved (the mark, or a break sign when the text ends with one).
    char moveFront(std::size_t n, std::string& line)
    {
        char last = 0;
        if (m_mark && n > 0) {
            line += m_mark;
            last = m_mark;
            m_mark = 0;
            --n;
        }
        if (n > 0) {
            const std::size_t from = m_offset.byte;
            const std::size_t target = m_offset.chars + n;
            while (m_offset.chars < target)
                step(m_offset);
            line.append(m_text, from, m_offset.byte - from);
            last = m_text[m_offset.byte - 1];
        }
        return last;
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
    struct Found {
        bool searched = false;
        bool absent = false;
        Place at;
    };

    bool startsCharacter(std::size_t byte) const
    {
        return (static_cast<unsigned char>(m_text[byte]) & 0xC0) != 0x80;
    }

    // One character on.
    void step(Place& place) const
    {
        ++place.byte;
        while (place.byte < m_text.size() && !startsCharacter(place.byte))
            ++place.byte;
        ++place.chars;
    }

    // Characters starting in the bytes [from, to).
    std::size_t countCharacters(std::size_t from, std::size_t to) const
    {
        std::size_t n = 0;
        for (std::size_t byte = from; byte < to; ++byte)
            n += startsCharacter(byte);
        return n;
    }

    const std::string& m_text;
    std::vector<std::string_view> m_patterns;
    mutable std::vector<Found> m_found;  // per pattern: its first occurrence at or after the offset
    std::size_t m_length = countCharacters(0, m_text.size());
    Place m_offset;  // the first character not yet moved
    char m_mark = 0;  // break mark in front, 0 for none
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
        std::array<std::size_t, 3> s{plus, minus, product};
        std::sort(s.begin(), s.end());
        return s;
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
    Remaining rest(text, {"+", "-"});
    char mark = '+';
    while (rest.size() > kMonomialLimit) {
        std::string line;
        const std::size_t movedBefore = rest.moved();
        std::size_t count = monomialStartCount(signBreaks(rest));
        while (count < kMonomialLimit) {
            const std::size_t q = monomialSegment(signBreaks(rest));
            if (q == 0)
                break;
            mark = rest.moveFront(q, line);
            count += q;
        }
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
    Remaining rest(text, {")+", ")-", ")("});
    Mark mark = Mark::Product;
    while (rest.size() > kProductLimit) {
        std::string line;
        const std::size_t movedBefore = rest.moved();
        std::size_t count = productStartCount(factorBreaks(rest));
        while (count < kProductLimit) {
            const ProductSegment segment = productSegment(factorBreaks(rest));
            if (segment.length == 0)
                break;
            rest.moveFront(segment.length, line);
            const std::size_t r = rest.pos(kBetweenFactors);
            count += r < segment.nextBreakDistance ? r : segment.fallbackAdd;
            mark = segment.mark;
        }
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
