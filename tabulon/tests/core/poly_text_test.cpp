/*
 * Checks how Mnogochlen writes an interpolating polynomial as text from parallel arrays of signed
 * numerators, denominators, absolute numerators and product texts, and how the factor and
 * coefficient helpers write single numbers. The assemble helper turns a list of terms into those
 * arrays. The tests check that each coefficient is written one way as the leading term and another
 * way after a term, that zero numerators add nothing, and that very large or very small values
 * take a decimal comma and a middle-dot power of ten.
 */
#include "core/forms/poly_text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tabulon;

namespace {

struct Term {
    double c;  // signed numerator
    double d;  // denominator
    // The product written after the coefficient; it may be empty.
    std::string f;
};

// Mnogochlen over the given terms, with |C| as the absolute numerators.
std::string assemble(const std::vector<Term>& terms)
{
    // The arrays are value-initialised, so slots past the given terms stay zero.
    DoubleArray c{}, d{}, a{};
    TextArray f;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        c[i] = terms[i].c;
        d[i] = terms[i].d;
        a[i] = terms[i].c < 0 ? -terms[i].c : terms[i].c;
        f[i] = terms[i].f;
    }
    // The count argument is the index of the last term, so three terms pass 2.
    return Mnogochlen(c, d, f, static_cast<int>(terms.size()) - 1, a);
}

}  // namespace

TEST(Mnogochlen, WritesEachPieceAsFirstAndAsLaterTerm)
{
    struct Case {
        Term term;
        const char* first;
        const char* later;  // after a leading term "x"
    };
    // A denominator other than 1 gives a parenthesised fraction, as with 1 and 2 giving "(1/2)". A
    // coefficient of ±1 over 1 writes only its sign. A lone leading term drops "+", but a later
    // term keeps it.
    const Case cases[] = {
        {{1, 2, "(x-3)(x-2)"}, "(1/2)(x-3)(x-2)", "+(1/2)(x-3)(x-2)"},
        {{-4, 1, "(x-3)(x-1)"}, "-4(x-3)(x-1)", "-4(x-3)(x-1)"},
        {{9, 2, "(x-2)(x-1)"}, "(9/2)(x-2)(x-1)", "+(9/2)(x-2)(x-1)"},
        {{1, 1, "(x-2)(x-1)"}, "(x-2)(x-1)", "+(x-2)(x-1)"},
        {{-1, 1, "(x-2)(x-1)"}, "-(x-2)(x-1)", "-(x-2)(x-1)"},
        {{-0.333333333333333, 1, "(x-2)"}, "-0,333333333333333(x-2)", "-0,333333333333333(x-2)"},
        {{0.000015, 1, "(x-2)"}, "1,5·(10^(-5))(x-2)", "+1,5·(10^(-5))(x-2)"},
        {{1.5e20, 1, "x"}, "1,5·(10^20)x", "+1,5·(10^20)x"},
        {{-2e-7, 1, "(x-1)"}, "-2·(10^(-7))(x-1)", "-2·(10^(-7))(x-1)"},
        {{1, 3, "(x-1)"}, "(1/3)(x-1)", "+(1/3)(x-1)"},
        {{-5, 7, "x"}, "-(5/7)x", "-(5/7)x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(assemble({c.term}), c.first);
        // The leading term "x" makes the case's term the second one, so its joining sign must
        // appear.
        EXPECT_EQ(assemble({{1, 1, "x"}, c.term}), std::string("x") + c.later);
    }
}

TEST(Mnogochlen, AbsentTermsAddNothing)
{
    // Zero numerators add nothing, even over a zero denominator, so the text stays empty.
    EXPECT_EQ(assemble({{0, 1, "(x-1)"}, {0, 5, "(x-2)"}, {0, 0, "x"}}), "");
    EXPECT_EQ(assemble({{0, 1, "(x-1)"}, {0, 1, "(x-2)"}, {3, 1, "(x-3)"}}), "3(x-3)");
    EXPECT_EQ(assemble({{1, 2, "(x-3)(x-2)"}, {-4, 1, "(x-3)(x-1)"}, {9, 2, "(x-2)(x-1)"}}),
              "(1/2)(x-3)(x-2)-4(x-3)(x-1)+(9/2)(x-2)(x-1)");
    // A coefficient 1 with an empty product leaves the text empty, so the
    // next term is still written as the first one.
    EXPECT_EQ(assemble({{1, 1, ""}, {2, 1, "x"}}), "2x");
}

// nodeFactorText drops the sign, as with -0,3 giving "0,3". factorText turns a negative node into
// "(x+…)" and node 0 into plain "x". Only a positive power of ten is put in parentheses inside a
// factor.
TEST(FactorTexts, NodesInTheirExponentForm)
{
    EXPECT_EQ(nodeFactorText(1e20), "1·(10^20)");
    EXPECT_EQ(nodeFactorText(0.00001), "1·10^(-5)");
    EXPECT_EQ(nodeFactorText(-0.3), "0,3");
    EXPECT_EQ(factorText(3), "(x-3)");
    EXPECT_EQ(factorText(-2), "(x+2)");
    EXPECT_EQ(factorText(0), "x");
    EXPECT_EQ(factorText(1.5e-7), "(x-1,5·10^(-7))");
    EXPECT_EQ(factorText(-1e20), "(x+1·(10^20))");
    EXPECT_EQ(coefficientText(-1.5e-7), "-1,5·(10^(-7))");
    EXPECT_EQ(coefficientText(2e20), "2·(10^20)");
}
