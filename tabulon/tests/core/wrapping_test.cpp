#include "core/forms/wrapping.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

#include <random>

using namespace tabulon;
using numtext::charCount;

namespace {

std::vector<std::size_t> lengths(const std::vector<std::string>& lines)
{
    std::vector<std::size_t> out;
    for (const auto& line : lines)
        out.push_back(charCount(line));
    return out;
}

// Joins wrapped lines back into the text: a line ends with its break mark,
// the next one repeats it; a product mark "*" is not part of the text.
std::string unwrap(const std::vector<std::string>& lines)
{
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const char mark = text.back();
        EXPECT_TRUE(mark == '+' || mark == '-' || mark == '*') << "line " << i - 1 << ": " << lines[i - 1];
        EXPECT_EQ(lines[i].front(), mark) << "line " << i << ": " << lines[i];
        if (mark == '*')
            text.pop_back();
        text += lines[i].substr(1);
    }
    return text;
}

// Perenos breaks only after the ")" of ")+", ")-" or ")(": every line but
// the last ends with ")" and its mark.
void expectFactorBreaks(const std::vector<std::string>& lines)
{
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].size() >= 2 && lines[i][lines[i].size() - 2] == ')') << "line " << i << ": " << lines[i];
}

}  // namespace

TEST(Perenos1, PowerTextOf163CharactersGivesThreeLines)
{
    const std::string text =
        "0,000125730835550131x^7+0,00337889945854402x^6-0,0137110144153603x^5-1,21942581701121x^4"
        "-13,8872226012364x^3-62,2768308429275x^2-106,819377278646x-56,7573074029824";
    ASSERT_EQ(charCount(text), 163u);
    const auto lines = Perenos1(text);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0,000125730835550131x^7+0,00337889945854402x^6-0,0137110144153603x^5-",
                         "-1,21942581701121x^4-13,8872226012364x^3-62,2768308429275x^2-106,819377278646x-",
                         "-56,7573074029824",
                     }));
    EXPECT_EQ(lengths(lines), (std::vector<std::size_t>{69, 79, 17}));
}

TEST(Perenos1, SegmentStartingWithASignRunsToTheOtherSign)
{
    const std::string first = std::string(44, '1') + "x";
    const std::string last = std::string(80, '4') + "x";
    const auto lines = Perenos1(first + "+2x^3+3x^2-" + last + "-5");
    EXPECT_EQ(lines, (std::vector<std::string>{first + "+", "+2x^3+3x^2-" + last + "-", "-5"}));
}

TEST(Wrapping, TextsUpToTheLimitStayOneLine)
{
    const std::string power = "x^2+" + std::string(86, '1');
    ASSERT_EQ(power.size(), 90u);
    EXPECT_EQ(Perenos1(power), std::vector<std::string>{power});
    EXPECT_EQ(Perenos1(""), std::vector<std::string>{""});

    std::string product;
    while (product.size() < 104)
        product += "(x-1)";
    product.resize(104);
    EXPECT_EQ(Perenos(product), std::vector<std::string>{product});
    EXPECT_EQ(Perenos(""), std::vector<std::string>{""});
}

TEST(Wrapping, MiddleDotCountsAsOneCharacter)
{
    // The same texts with a one-byte character in place of the dot wrap
    // into lines of the same lengths in characters.
    std::string dotted;
    std::string plain;
    for (int i = 0; i < 40; ++i) {
        dotted += "(x-1·10^(-5))(x+2·(10^7))+";
        plain += "(x-1a10^(-5))(x+2a(10^7))+";
    }
    const auto lines = Perenos(dotted);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lengths(lines), lengths(Perenos(plain)));
    EXPECT_EQ(unwrap(lines), dotted);

    std::string dottedPower;
    std::string plainPower;
    for (int k = 30; k > 0; --k) {
        dottedPower += "+1,5·(10^7)x^" + std::to_string(k);
        plainPower += "+1,5a(10^7)x^" + std::to_string(k);
    }
    EXPECT_EQ(lengths(Perenos1(dottedPower)), lengths(Perenos1(plainPower)));
}

TEST(Wrapping, AStrayContinuationByteIsOneCharacter)
{
    // With each stray byte in place of a letter, the lines are the same
    // byte for byte: the byte counts as one character wherever it stands,
    // at the very start too.
    std::string stray = "\x80";
    std::string plain = "a";
    for (int i = 0; i < 40; ++i) {
        stray += "(x-1\x80)(x+2)-\xBF(x-3)+";
        plain += "(x-1a)(x+2)-a(x-3)+";
    }
    auto lines = Perenos(stray);
    ASSERT_GT(lines.size(), 2u);
    for (auto& line : lines)
        for (char& c : line)
            if (c == '\x80' || c == '\xBF')
                c = 'a';
    EXPECT_EQ(lines, Perenos(plain));
}

TEST(Wrapping, ALineThatCannotTakeItsFirstSegmentEndsTheWrapping)
{
    // Sign breaks only, no ")(": no segment rule applies.
    std::string signsOnly;
    for (int i = 0; i < 12; ++i)
        signsOnly += "-3(x-12345)+";
    signsOnly += "1";
    EXPECT_EQ(Perenos(signsOnly), std::vector<std::string>{signsOnly});

    // The first ")(" at position 5, the next break far beyond the limit:
    // the first line holds one segment, the second cannot take one.
    const std::string longFactor = "(x-" + std::string(120, '1') + ")";
    const std::string text = "(1/2)" + longFactor + "+(x-2)(x-3)";
    EXPECT_EQ(Perenos(text), (std::vector<std::string>{"(1/2)*", "*" + longFactor + "+(x-2)(x-3)"}));

    // The first ")(" at the limit, 104, fits no line; at 103 it does.
    const std::string factorAtLimit = "(x-" + std::string(100, '1') + ")";
    EXPECT_EQ(Perenos(factorAtLimit + "(x-2)"), std::vector<std::string>{factorAtLimit + "(x-2)"});
    const std::string factorBelowLimit = "(x-" + std::string(99, '1') + ")";
    EXPECT_EQ(Perenos(factorBelowLimit + "(x-2)"), (std::vector<std::string>{factorBelowLimit + "*", "*(x-2)"}));

    // After the first monomial the next sign stands at position 99, 90 or
    // 89: at the limit or beyond, the first line ends after that monomial
    // and the second line's count starts beyond the limit; below it, the
    // second monomial fits too.
    const std::string twos = std::string(95, '2') + "x^2-1";
    EXPECT_EQ(Perenos1("5x^3+" + twos), (std::vector<std::string>{"5x^3+", "+" + twos}));
    const std::string signAtLimit = std::string(86, '2') + "x^2-x+1";
    EXPECT_EQ(Perenos1("5x^3+" + signAtLimit), (std::vector<std::string>{"5x^3+", "+" + signAtLimit}));
    const std::string plusOnlyAtLimit = std::string(86, '2') + "x^2+x+1";  // signs of one kind
    EXPECT_EQ(Perenos1("5x^3+" + plusOnlyAtLimit), (std::vector<std::string>{"5x^3+", "+" + plusOnlyAtLimit}));
    const std::string signBelowLimit = std::string(85, '2') + "x^2-";
    EXPECT_EQ(Perenos1("5x^3+" + signBelowLimit + "x+1"),
              (std::vector<std::string>{"5x^3+" + signBelowLimit, "-x+1"}));

    // A monomial longer than the limit: the count starts at the limit.
    const std::string monomial = std::string(95, '7') + "x^2+x-1";
    EXPECT_EQ(Perenos1(monomial), std::vector<std::string>{monomial});
    EXPECT_EQ(Perenos1(std::string(120, '9')), std::vector<std::string>{std::string(120, '9')});
}

namespace {

class TextMaker {
public:
    explicit TextMaker(unsigned seed) : m_random(seed) {}

    std::string lagrangeLike()
    {
        std::string text;
        const int terms = pick(1, 50);
        for (int t = 0; t < terms; ++t) {
            if (t > 0 || chance(2))
                text += chance(2) ? "+" : "-";
            text += coefficient();
            const int factors = pick(0, 50);
            for (int f = 0; f < factors; ++f)
                text += oneOf({"(x-" + number() + ")", "(x+" + number() + ")", "x"});
        }
        return text;
    }

    std::string powerLike()
    {
        std::string text;
        for (int k = pick(0, 60); k >= 0; --k) {
            if (!text.empty() || chance(3))
                text += chance(2) ? "+" : "-";
            text += oneOf({coefficient(), ""}) + oneOf({"x^" + std::to_string(k), "x", ""});
        }
        return text;
    }

    // Any mixture of the characters that matter to the wrapping.
    std::string noise()
    {
        static const std::vector<std::string> pieces{"(", ")", "+", "-", "x", "1", ",", "·", ")(", ")+", ")-"};
        return mixture(pieces, "");
    }

    // The same with broken UTF-8: stray continuation bytes (also at the very
    // start), lead bytes without their continuation, a sequence too long.
    std::string brokenNoise()
    {
        static const std::vector<std::string> pieces{"(",    ")",    "+",    "-",   "x",   "1",       ",",
                                                     "·",    ")(",   ")+",   ")-",  "\x80", "\xB7\xB7", "\xC2",
                                                     "\xE2", "\xF0", "\xC2\xB7\x80\x80"};
        return mixture(pieces, chance(2) ? oneOf({"\x80", "\xB7\x80", "\xBF("}) : "");
    }

private:
    std::string mixture(const std::vector<std::string>& pieces, std::string text)
    {
        for (int i = pick(0, 600); i > 0; --i)
            text += pieces[static_cast<std::size_t>(pick(0, static_cast<int>(pieces.size()) - 1))];
        return text;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }
    std::string oneOf(const std::vector<std::string>& options)
    {
        return options[static_cast<std::size_t>(pick(0, static_cast<int>(options.size()) - 1))];
    }
    std::string number()
    {
        return oneOf({std::to_string(pick(0, 99)), "0," + std::to_string(pick(1, 999)), "1·10^(-5)",
                      "1,5·(10^20)", std::string(static_cast<std::size_t>(pick(1, 130)), '3')});
    }
    std::string coefficient()
    {
        return oneOf({"", "(" + std::to_string(pick(1, 100000)) + "/" + std::to_string(pick(2, 100000)) + ")",
                      number(), "0,42073549240394", "1,5·(10^(-5))"});
    }

    std::mt19937 m_random;
};

}  // namespace

TEST(Wrapping, AlwaysEndsAndLosesNoText)
{
    TextMaker maker(20240611);
    for (int round = 0; round < 500; ++round) {
        const std::string lagrange = maker.lagrangeLike();
        const std::string power = maker.powerLike();
        const std::string noise = maker.noise();
        ASSERT_EQ(unwrap(Perenos(lagrange)), lagrange);
        ASSERT_EQ(unwrap(Perenos1(power)), power);
        ASSERT_EQ(unwrap(Perenos(noise)), noise);
        ASSERT_EQ(unwrap(Perenos1(noise)), noise);
        expectFactorBreaks(Perenos(lagrange));
        expectFactorBreaks(Perenos(noise));
        if (HasFailure())
            FAIL() << "round " << round;
    }
}

// Broken UTF-8 cannot come from the forms, but the wrapping must not break
// it anywhere else: the positions it counts are the places it cuts.
TEST(Wrapping, BrokenUtf8BreaksAtTheSamePlacesAndLosesNoText)
{
    TextMaker maker(20240612);
    for (int round = 0; round < 500; ++round) {
        const std::string noise = maker.brokenNoise();
        const auto products = Perenos(noise);
        ASSERT_EQ(unwrap(products), noise);
        expectFactorBreaks(products);
        ASSERT_EQ(unwrap(Perenos1(noise)), noise);
        if (HasFailure())
            FAIL() << "round " << round;
    }
}
