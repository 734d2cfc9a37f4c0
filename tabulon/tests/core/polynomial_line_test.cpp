// The memo's polynomial as one line: the wrapping undone.
#include "core/workbench/compute.h"
#include "core/forms/polynomial_line.h"
#include "core/forms/wrapping.h"

#include <gtest/gtest.h>

#include <random>

using namespace tabulon;

namespace {

// The break inside a product ends the first line with "*" and starts the next with "*". Joining
// must drop both.
TEST(PolynomialLine, UndoesBothWrappings)
{
    // The example of the wrapping: the Lagrange text of x³ − 2x on 1..8.
    const std::vector<std::string> lagrange = {
        "(1/5040)(x-8)(x-7)(x-6)(x-5)(x-4)(x-3)(x-2)-(1/720)(x-8)(x-7)(x-6)(x-5)(x-4)(x-3)(x-1)+(7/240)(x-8)(x-7)*",
        "*(x-6)"};
    EXPECT_EQ(polynomialLine(lagrange),
              "(1/5040)(x-8)(x-7)(x-6)(x-5)(x-4)(x-3)(x-2)-(1/720)(x-8)(x-7)(x-6)(x-5)(x-4)(x-3)(x-1)+(7/240)(x-8)(x-7)"
              "(x-6)");
    // A break at a sign repeats the sign at the start of the next line. Joining keeps only one
    // "-".
    const std::vector<std::string> powers = {"0,000125730835550131x^7+0,00337889945854402x^6-0,0137110144153603x^5-",
                                             "-1,21942581701121x^4-13,8872226012364x^3-62,2768308429275x^2-106,819377278646x-",
                                             "-56,7573074029824"};
    EXPECT_EQ(polynomialLine(powers),
              "0,000125730835550131x^7+0,00337889945854402x^6-0,0137110144153603x^5-1,21942581701121x^4"
              "-13,8872226012364x^3-62,2768308429275x^2-106,819377278646x-56,7573074029824");
    // An empty list gives empty text, and a single line comes back unchanged.
    EXPECT_EQ(polynomialLine({}), "");
    EXPECT_EQ(polynomialLine({"x+1"}), "x+1");
}

// Round trip: whatever Perenos or Perenos1 wraps, polynomialLine must join back to the original
// text exactly.
TEST(PolynomialLine, GivesBackEveryWrappedText)
{
    // The fixed seed makes every round, and any failing round number, reproducible.
    std::mt19937 random(11);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int round = 0; round < 300; ++round) {
        // Sums of products of factors, and sums of monomials, long enough for many lines.
        std::string products;
        std::string monomials;
        for (int t = pick(1, 40); t > 0; --t) {
            // Each term gets a random sign and one of two coefficient forms, fraction or decimal
            // comma, followed by up to 30 factors.
            products += (pick(0, 1) ? "+" : "-") + std::string(pick(0, 1) ? "(3/7)" : "0,25");
            for (int f = pick(0, 30); f > 0; --f)
                products += pick(0, 5) ? "(x-" + std::to_string(pick(0, 99999)) + ")" : "x";
            // Monomial coefficients go up to 2^30 with ",5" appended, so the numbers are long and
            // the lines wrap often.
            monomials += (pick(0, 1) ? "+" : "-") + std::to_string(pick(1, 1 << 30)) + ",5x^" + std::to_string(t);
        }
        ASSERT_EQ(polynomialLine(Perenos(products)), products) << round;
        ASSERT_EQ(polynomialLine(Perenos1(monomials)), monomials) << round;
    }
}

}  // namespace
