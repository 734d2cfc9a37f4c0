// The form in powers of x: the coefficients of the Vandermonde system by
// Cramer's rule, each determinant exact for the doubles as stored.
#include "forms.h"
#include "fractions.h"
#include "messages.h"
#include "poly_text.h"
#include "wrapping.h"

#include <numtext/numtext.h>

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tabulon {

namespace {

using IntegerMatrix = std::vector<std::vector<mpz_class>>;

constexpr int kMantissaBits = std::numeric_limits<double>::digits;  // 53
constexpr long kLowestExponent = std::numeric_limits<double>::min_exponent - kMantissaBits;  // -1074

// v = mantissa * 2^exponent with an integer mantissa below 2^53.
struct BinaryNumber {
    double mantissa;
    long exponent;
};

BinaryNumber binaryOf(double v)
{
    int e = 0;
    const double f = std::frexp(v, &e);
    return {std::ldexp(f, kMantissaBits), static_cast<long>(e) - kMantissaBits};
}

// Fraction-free Gaussian elimination (Bareiss): every division is exact, so
// the determinant of an integer matrix comes out exact.
mpz_class integerDeterminant(IntegerMatrix a)
{
    const std::size_t n = a.size();
    int sign = 1;
    mpz_class previousPivot = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (a[k][k] == 0) {
            std::size_t swapWith = k + 1;
            while (swapWith < n && a[swapWith][k] == 0)
                ++swapWith;
            if (swapWith == n)
                return 0;
            std::swap(a[k], a[swapWith]);
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < n; ++j) {
                mpz_class t = a[i][j] * a[k][k] - a[i][k] * a[k][j];
                mpz_divexact(a[i][j].get_mpz_t(), t.get_mpz_t(), previousPivot.get_mpz_t());
            }
        }
        previousPivot = a[k][k];
    }
    return sign * a[n - 1][n - 1];
}

// value * 2^exponent rounded to the nearest double (ties to even), with
// gradual underflow and overflow to infinity.
double roundToDouble(const mpz_class& value, long exponent)
{
    if (value == 0)
        return 0;
    mpz_class magnitude = abs(value);
    const long bits = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 2));
    const long shift = std::max(bits - kMantissaBits, kLowestExponent - exponent);
    if (shift > 0) {
        mpz_class kept;
        mpz_fdiv_q_2exp(kept.get_mpz_t(), magnitude.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
        mpz_class dropped;
        mpz_fdiv_r_2exp(dropped.get_mpz_t(), magnitude.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
        mpz_class half = 1;
        half <<= static_cast<mp_bitcnt_t>(shift - 1);
        if (dropped > half || (dropped == half && mpz_odd_p(kept.get_mpz_t())))
            ++kept;
        magnitude = kept;
        exponent += shift;
    }
    // At most 2^53 now: exact as a double; ldexp overflows to infinity.
    const double result = std::ldexp(magnitude.get_d(), static_cast<int>(exponent));
    return value < 0 ? -result : result;
}

}  // namespace

double Generate(const PowMatrixType& M, int n)
{
    // Each row is scaled by a power of two that makes its entries integers;
    // the determinant is then that of the integer matrix times 2^exponent.
    IntegerMatrix a(static_cast<std::size_t>(n), std::vector<mpz_class>(static_cast<std::size_t>(n)));
    long exponent = 0;
    for (int r = 1; r <= n; ++r) {
        std::vector<BinaryNumber> row;
        long lowest = std::numeric_limits<long>::max();
        for (int c = 1; c <= n; ++c) {
            const double v = M[r][c];
            if (!std::isfinite(v))
                return std::numeric_limits<double>::quiet_NaN();  // no determinant of infinities
            row.push_back(binaryOf(v));
            if (v != 0)
                lowest = std::min(lowest, row.back().exponent);
        }
        if (lowest == std::numeric_limits<long>::max())
            return 0;  // a zero row
        for (int c = 0; c < n; ++c) {
            mpz_class& entry = a[r - 1][c];
            entry = row[c].mantissa;
            entry <<= static_cast<mp_bitcnt_t>(row[c].mantissa == 0 ? 0 : row[c].exponent - lowest);
        }
        exponent += lowest;
    }
    return roundToDouble(integerDeterminant(std::move(a)), exponent);
}

namespace {

std::string powerSuffix(int k)
{
    if (k >= 2)
        return "x^" + std::to_string(k);
    return k == 1 ? "x" : "";
}

}  // namespace

void buildPowers(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome)
{
    const int n = state.PointCount;
    state.DiffTableClicks[0] = 0;
    outcome.label6 = messages::kShow;

    DoubleArray x{};
    DoubleArray y{};
    readFormInput(state, nodes, x, y);
    if (stopOnEqualNodes(x, n, messages::kEqualNodes, outcome))
        return;

    PowMatrixType vandermonde{};
    for (int i = 1; i <= n; ++i) {
        vandermonde[i][1] = 1;
        vandermonde[i][2] = x[i - 1];
        // Each power is formed in extended precision and stored as a double.
        for (int k = 3; k <= n; ++k)
            vandermonde[i][k] =
                static_cast<double>(static_cast<long double>(vandermonde[i][k - 1]) * vandermonde[i][2]);
    }

    DoubleArray dets{};
    dets[0] = Generate(vandermonde, n);
    for (int k = 1; k <= n; ++k) {
        PowMatrixType replaced = vandermonde;
        for (int i = 1; i <= n; ++i)
            replaced[i][k] = y[i - 1];
        dets[k] = Generate(replaced, n);
    }

    // a_(k-1) = det V_k / det V; a zero determinant leaves the term absent.
    std::array<double, kMaxIndex> absNum{};
    for (int k = 1; k <= n; ++k) {
        Coefficient a;
        if (dets[k] != 0 && dets[0] != 0)
            a = reducedCoefficient(dets[k], dets[0], QuotientPrecision::Double);
        state.PowNum[k - 1] = a.num;
        state.PowDen[k - 1] = a.den;
        absNum[k - 1] = a.abs;
    }

    // Descending powers: N-1 down to 0; a constant 1 keeps its digit.
    std::string text;
    for (int k = n - 1; k >= 0; --k)
        appendTerm(text, state.PowNum[k], state.PowDen[k], absNum[k], powerSuffix(k), UnitDigit::LeftOutBeforeFactors);

    outcome.polynomialShown = true;
    outcome.memoLines = Perenos1(text);
}

}  // namespace tabulon
