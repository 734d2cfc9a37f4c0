/*
 * Tests the power form of the interpolating polynomial, run through the FormRun fixture, together
 * with the determinant routines beneath it. FormRun::powers takes node and value texts, fills
 * outcome with the memo lines and stop reason, and fills state.PowNum and state.PowDen with each
 * power's coefficient as a numerator and denominator; a zero denominator marks a power that is
 * absent. Generate must give the exact determinant of a 1-based PowMatrixType rounded once to
 * double. This is checked against a GMP rational elimination on random matrices, and
 * cramerDeterminants is checked against Generate on each column-replaced matrix.
 */
#include "form_fixture.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace tabulon;
using tabulon::form_testing::FormRun;

namespace {

// With f null the strings are the arguments themselves; otherwise each one is f of the argument.
std::vector<std::string> numbers(int from, int to, long long (*f)(long long))
{
    std::vector<std::string> out;
    for (long long v = from; v <= to; ++v)
        out.push_back(std::to_string(f ? f(v) : v));
    return out;
}

// At x = 1, 2, 3 it gives -1, 4, 21.
long long cubicMinusTwoX(long long x) { return x * x * x - 2 * x; }

}  // namespace

TEST(Powers, WritesTheCoefficientsInDescendingPowers)
{
    struct Case {
        std::vector<std::string> xs, ys;
        const char* text;
    };
    // For example, nodes 0, 1, 2 with values 1, 0, 1 give (x-1)² = "x^2-2x+1". All-zero values
    // give an empty line. A slope of 1E-7/2 is written in the power-of-ten form.
    const Case cases[] = {
        {{"1", "2", "3"}, {"1", "4", "9"}, "x^2"},
        {{"1", "2", "3"}, {"-1", "-4", "-9"}, "-x^2"},
        {{"0", "1", "2"}, {"1", "2", "5"}, "x^2+1"},
        {{"0", "1", "2"}, {"1", "0", "1"}, "x^2-2x+1"},
        {{"1", "2", "3"}, {"1", "2", "4"}, "(1/2)x^2-(1/2)x+1"},
        {{"1", "2", "3", "4"}, {"1", "-8", "27", "64"}, "-7x^3+64x^2-152x+96"},
        {{"0,5", "1,5"}, {"0,25", "2,25"}, "2x-(3/4)"},
        {{"1", "2"}, {"5", "5"}, "5"},
        {{"1", "2"}, {"-1", "-1"}, "-1"},
        {{"0", "1"}, {"1", "2"}, "x+1"},
        {{"1", "2"}, {"0", "0"}, ""},
        {{"0", "1", "2"}, {"0", "0,5", "2"}, "(1/2)x^2"},
        {{"1", "3"}, {"0", "1E-7"}, "5·(10^(-8))x-5·(10^(-8))"},
    };
    for (const auto& c : cases) {
        FormRun run;
        run.powers(c.xs, c.ys);
        EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Finished);
        EXPECT_TRUE(run.outcome.polynomialShown);
        EXPECT_EQ(run.outcome.memoLines, std::vector<std::string>{c.text});
        EXPECT_FALSE(run.outcome.heading.has_value());  // set by the form's radio button
    }
}

TEST(Powers, ExactDeterminantsRecoverACubicOnEightNodes)
{
    FormRun run;
    run.powers(numbers(1, 8, nullptr), numbers(1, 8, cubicMinusTwoX));
    EXPECT_EQ(run.outcome.memoLines, std::vector<std::string>{"x^3-2x"});
    // The array index is the power: x³ puts 1/1 at index 3, -2x puts -2 at index 1, and index 4
    // has denominator 0.
    EXPECT_EQ(run.state.PowNum[3], 1);
    EXPECT_EQ(run.state.PowDen[3], 1);
    EXPECT_EQ(run.state.PowNum[1], -2);
    EXPECT_EQ(run.state.PowDen[4], 0);  // absent
}

// Nodes 10..17 put entries up to 17^7 into the system. The coefficients must still reproduce every
// value to a relative 1e-6.
TEST(Powers, PolynomialPassesThroughTheDataOnDistantNodes)
{
    FormRun run;
    const auto xs = numbers(10, 17, nullptr);
    const auto ys = numbers(10, 17, cubicMinusTwoX);
    run.powers(xs, ys);
    EXPECT_EQ(run.outcome.memoLines, std::vector<std::string>{"x^3-2x"});
    for (int i = 0; i < 8; ++i) {
        long double value = 0;
        for (int k = 7; k >= 0; --k) {
            // Horner evaluation from power 7 down at x = 10+i, with an absent power counted as 0.
            const long double a = run.state.PowDen[k] != 0 ? run.state.PowNum[k] / run.state.PowDen[k] : 0;
            value = value * (10 + i) + a;
        }
        EXPECT_NEAR(static_cast<double>(value), std::stod(ys[i]), 1e-6 * std::stod(ys[i])) << run.memoText();
    }
}

TEST(Powers, EachPowerIsRoundedOnceToDouble)
{
    // The cubes of 0,089 and its doublings, rounded to extended and then to
    // double, are one unit above the products rounded straight to double; the
    // ill-conditioned system makes that unit visible in every coefficient.
    FormRun run;
    run.powers({"0,089", "0,178", "0,356", "0,712", "1,424", "2", "3", "4"}, {"3", "1", "4", "1", "5", "9", "2", "6"});
    EXPECT_EQ(run.outcome.memoLines,
              (std::vector<std::string>{
                  "-15,5506012887894x^7+178,65558389891x^6-779,571213237436x^5+1629,44774282188x^4-",
                  "-1694,77030315622x^3+829,508020107178x^2-165,756870048782x+12,2786188012819"}));
}

// As a double the second node rounds to 1, so the two nodes coincide. The preset 42 shows that
// state is left untouched when the run stops with the message.
TEST(Powers, NodesEqualAsDoublesStopWithItsMessage)
{
    FormRun run;
    run.state.PowNum[0] = 42;
    run.powers({"1", "1,0000000000000000001"}, {"1", "2"});
    EXPECT_EQ(run.outcome.stop, ComputeOutcome::Stop::Message);
    EXPECT_EQ(run.outcome.message, "Введите различные значения аргументов.");
    EXPECT_EQ(run.state.PowNum[0], 42);
    EXPECT_FALSE(run.outcome.polynomialShown);
}

namespace {

// Fills rows and columns from 1; entries not given stay zero.
double det(std::initializer_list<std::initializer_list<double>> rows)
{
    PowMatrixType m{};
    int r = 1;
    for (const auto& row : rows) {
        int c = 1;
        for (double v : row)
            m[r][c++] = v;
        ++r;
    }
    return Generate(m, static_cast<int>(rows.size()));
}

}  // namespace

TEST(Generate, ExactDeterminantRoundedOnce)
{
    EXPECT_EQ(det({{5}}), 5);
    EXPECT_EQ(det({{0, 1}, {1, 0}}), -1);                 // needs a row exchange
    EXPECT_EQ(det({{1, 2, 3}, {2, 4, 6}, {1, 0, 1}}), 0);  // singular
    EXPECT_EQ(det({{0, 0}, {1, 2}}), 0);

    PowMatrixType v{};
    for (int i = 1; i <= 8; ++i)
        for (int k = 1; k <= 8; ++k)
            v[i][k] = std::pow(i, k - 1);
    // The Vandermonde determinant on 1..8 is the product of the factorials 1!·2!·…·7! =
    // 125411328000, which is exact in a double.
    EXPECT_EQ(Generate(v, 8), 125411328000.0);

    // 1 - x*y for tiny x and y = -1: the exact value lies between doubles.
    const double tie = std::ldexp(1, -53);
    EXPECT_EQ(det({{1, tie}, {-1, 1}}), 1.0);                        // tie to even: down
    // 1+3·tie lies between 1+2·tie (odd last bit) and 1+4·tie (even), so the even neighbour
    // 1+4·tie is chosen.
    EXPECT_EQ(det({{1, 3 * tie}, {-1, 1}}), 1 + 4 * tie);            // tie to even: up
    const double aboveTie = tie + std::ldexp(1, -100);
    EXPECT_EQ(det({{1, aboveTie}, {-1, 1}}), 1 + 2 * tie);           // above the tie: up
    EXPECT_EQ(det({{-1, -aboveTie}, {-1, 1}}), -(1 + 2 * tie));      // the same, negative

    // Gradual underflow, underflow to zero, overflow.
    EXPECT_EQ(det({{3 * std::ldexp(1, -600), 0}, {0, std::ldexp(1, -476)}}), std::ldexp(1, -1074));
    EXPECT_EQ(det({{std::ldexp(1, -600), 0}, {0, std::ldexp(1, -500)}}), 0);
    EXPECT_EQ(det({{1e200, 0}, {0, 1e200}}), std::numeric_limits<double>::infinity());
    // An infinite entry yields NaN, even though plain double arithmetic would give inf·1 − 0·0 =
    // inf.
    EXPECT_TRUE(std::isnan(det({{std::numeric_limits<double>::infinity(), 0}, {0, 1}})));
}

// The squares of 1E200 overflow, so no coefficient is set and the memo holds one empty line.
TEST(Powers, OverflowingPowersLeaveNoCoefficient)
{
    FormRun run;
    run.powers({"1E200", "2E200", "3E200"}, {"1", "2", "3"});
    EXPECT_EQ(run.outcome.memoLines, std::vector<std::string>{""});
    EXPECT_EQ(run.state.PowDen[0], 0);
}

namespace {

// Matrices of every kind the determinants meet: Vandermonde systems of
// decimal nodes, dense matrices of long mantissas over a wide range of
// exponents, small integers with zeros that force row exchanges, and
// singular ones.
class MatrixMaker {
public:
    explicit MatrixMaker(unsigned seed) : m_random(seed) {}

    int size() { return pick(1, 8); }

    PowMatrixType matrix(int n)
    {
        PowMatrixType m{};
        // Kind 0 gives Vandermonde rows, kind 1 long mantissas, and kinds 2 and 3 small integers;
        // kind 3 also copies one row onto another.
        const int kind = pick(0, 3);
        for (int r = 1; r <= n; ++r) {
            // x is a multiple of 1/8 in [-5, 5] plus a tenth, so -40 and 9 give -5 + 0,9 = -4,1.
            const double x = pick(-40, 40) / 8.0 + pick(0, 9) * 0.1;
            for (int c = 1; c <= n; ++c) {
                switch (kind) {
                case 0:  // Vandermonde, each power rounded to double
                    m[r][c] = c == 1 ? 1 : m[r][c - 1] * x;
                    break;
                case 1:
                    m[r][c] = longMantissa();
                    break;
                default:
                    m[r][c] = pick(0, 2) == 0 ? 0 : pick(-9, 9);
                    break;
                }
            }
        }
        if (kind == 3 && n > 1)  // two equal rows
            m[pick(1, n)] = m[n == 2 ? 1 : pick(1, n)];
        return m;
    }

    DoubleArray values(int n)
    {
        DoubleArray y{};
        for (int i = 0; i < n; ++i)
            y[i] = pick(0, 3) == 0 ? pick(-5, 5) : longMantissa();
        return y;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    double longMantissa()
    {
        // The top 53 of 64 random bits give an integer below 2^53, which a double holds exactly.
        // It is then scaled by 2^-80..2^20 with a random sign.
        const auto mantissa = static_cast<double>(m_random() >> 11);  // 53 bits
        return std::ldexp(pick(0, 1) ? mantissa : -mantissa, pick(-80, 20));
    }

    std::mt19937_64 m_random;
};

// The nearest double to q (ties to even); q within the range of doubles.
double nearestDouble(const mpq_class& q)
{
    const double truncated = q.get_d();  // towards zero
    // The neighbouring double one step further from zero. The exact q lies between truncated and
    // away.
    const double away = std::nextafter(truncated, q < 0 ? -INFINITY : INFINITY);
    const mpq_class below = abs(q - mpq_class(truncated));
    const mpq_class above = abs(mpq_class(away) - q);
    // When q is exact, below is 0 and truncated is returned. Otherwise the nearer neighbour wins.
    if (below != above)
        return below < above ? truncated : away;
    // At an exact tie, the neighbour whose lowest significand bit is 0 is the even one.
    std::uint64_t bits;
    std::memcpy(&bits, &truncated, sizeof bits);
    return bits % 2 == 0 ? truncated : away;
}

// The determinant by elimination over the rationals: the oracle.
double rationalDeterminant(const PowMatrixType& m, int n)
{
    // Each double converts exactly to a rational, so the elimination has no rounding until the
    // last step.
    std::vector<std::vector<mpq_class>> a(n, std::vector<mpq_class>(n));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            a[r][c] = m[r + 1][c + 1];
    mpq_class det = 1;
    for (int k = 0; k < n; ++k) {
        int p = k;
        // Finds a nonzero pivot; a column with none makes the matrix singular and the determinant
        // 0.
        while (p < n && a[p][k] == 0)
            ++p;
        if (p == n)
            return 0;
        if (p != k) {
            std::swap(a[p], a[k]);
            // A row exchange flips the sign of the determinant.
            det = -det;
        }
        det *= a[k][k];
        for (int r = k + 1; r < n; ++r) {
            const mpq_class factor = a[r][k] / a[k][k];
            for (int c = k; c < n; ++c)
                a[r][c] -= factor * a[k][c];
        }
    }
    return nearestDouble(det);
}

}  // namespace

// Generate must match the oracle bit for bit on every random matrix.
TEST(Generate, EqualsTheRationalDeterminantRoundedOnce)
{
    MatrixMaker maker(7919);
    for (int round = 0; round < 400; ++round) {
        const int n = maker.size();
        const PowMatrixType m = maker.matrix(n);
        ASSERT_EQ(Generate(m, n), rationalDeterminant(m, n)) << "round " << round << ", n = " << n;
    }
}

// dets[0] must equal Generate of m, and dets[k] must equal Generate with column k replaced by the
// values.
TEST(CramerDeterminants, EqualGenerateOnEachReplacedMatrix)
{
    MatrixMaker maker(104729);
    for (int round = 0; round < 400; ++round) {
        const int n = maker.size();
        PowMatrixType m = maker.matrix(n);
        const DoubleArray y = maker.values(n);
        if (round % 50 == 7)
            m[1][n] = std::numeric_limits<double>::infinity();  // each determinant on its own: NaN unless replaced
        if (round % 50 == 9)
            std::fill(m[n].begin(), m[n].end(), 0.0);  // a zero row, but not once the values are in
        DoubleArray dets{};
        cramerDeterminants(m, y, n, dets);

        std::vector<double> expected{Generate(m, n)};
        for (int k = 1; k <= n; ++k) {
            PowMatrixType replaced = m;
            for (int i = 1; i <= n; ++i)
                replaced[i][k] = y[i - 1];
            expected.push_back(Generate(replaced, n));
        }
        for (int k = 0; k <= n; ++k) {
            // NaN never compares equal, so a NaN expectation only requires a NaN result.
            if (std::isnan(expected[k]))
                ASSERT_TRUE(std::isnan(dets[k])) << "round " << round << ", k = " << k;
            else
                ASSERT_EQ(dets[k], expected[k]) << "round " << round << ", n = " << n << ", k = " << k;
        }
    }
}
