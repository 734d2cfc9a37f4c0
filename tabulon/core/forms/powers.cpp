// The form in powers of x: the coefficients of the Vandermonde system by
// Cramer's rule, each determinant exact for the doubles as stored.
#include "core/forms/forms.h"
#include "core/forms/fractions.h"
#include "core/workbench/messages.h"
#include "core/forms/poly_text.h"
#include "core/forms/wrapping.h"

#include <numtext/numtext.h>

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace tabulon {

namespace {

constexpr int kMantissaBits = std::numeric_limits<double>::digits;  // 53
constexpr long kLowestExponent = std::numeric_limits<double>::min_exponent - kMantissaBits;  // -1074

// v = mantissa * 2^exponent with an odd integer mantissa (0 for v = 0): the
// smallest integers that carry the matrix exactly.
struct BinaryNumber {
    std::int64_t mantissa;
    long exponent;
};

BinaryNumber binaryOf(double v)
{
    if (v == 0)
        return {0, 0};
    int e = 0;
    const double f = std::frexp(v, &e);
    auto mantissa = static_cast<std::int64_t>(std::ldexp(f, kMantissaBits));
    const int zeros = std::countr_zero(static_cast<std::uint64_t>(mantissa < 0 ? -mantissa : mantissa));
    mantissa /= std::int64_t{1} << zeros;
    return {mantissa, static_cast<long>(e) - kMantissaBits + zeros};
}

// The big integers of an elimination, their storage reused from one step
// to the next.
struct Workspace {
    explicit Workspace(std::size_t cellCount) : cells(cellCount) {}
    std::vector<mpz_class> cells;  // row after row
    mpz_class product;
    mpz_class pivot;
    mpz_class magnitude;
};

// The rows 1..n of `entries(r, c)`, c = 0..width-1, as integers in
// w.cells: each row scaled by the power of two that makes its entries
// integers, so that the determinant is that of the integers times
// 2^exponent.  Rows are read in order; the first row with an entry that is
// not finite makes the determinant NaN, the first zero row makes it 0.
struct IntegerRows {
    bool scaled;
    double determinant;  // when not scaled
    long exponent;       // when scaled
};

template <typename Entry>
IntegerRows integerRows(Workspace& w, int n, std::size_t width, Entry entries)
{
    long exponent = 0;
    std::array<BinaryNumber, kArraySize + 1> row;
    for (int r = 1; r <= n; ++r) {
        long lowest = std::numeric_limits<long>::max();
        for (std::size_t c = 0; c < width; ++c) {
            const double v = entries(r, c);
            if (!std::isfinite(v))
                return {false, std::numeric_limits<double>::quiet_NaN(), 0};  // no determinant of infinities
            row[c] = binaryOf(v);
            if (v != 0)
                lowest = std::min(lowest, row[c].exponent);
        }
        if (lowest == std::numeric_limits<long>::max())
            return {false, 0, 0};  // a zero row
        for (std::size_t c = 0; c < width; ++c) {
            const mpz_ptr entry = w.cells[static_cast<std::size_t>(r - 1) * width + c].get_mpz_t();
            mpz_set_si(entry, row[c].mantissa);
            if (row[c].mantissa != 0)
                mpz_mul_2exp(entry, entry, static_cast<mp_bitcnt_t>(row[c].exponent - lowest));
        }
        exponent += lowest;
    }
    return {true, 0, exponent};
}

// Fraction-free Gaussian elimination (Bareiss) in place on the n rows of
// w.cells, each `width` >= n wide, the first n columns eliminated: every
// division is exact.  Afterwards cell (i, j), j >= i, holds the determinant
// of rows 0..i in the columns 0..i-1 and j of the rows as exchanged; cell
// (n-1, n-1) is the determinant.  Returns the sign of the row exchange, or 0
// when the first n columns are singular.
int eliminate(Workspace& w, std::size_t n, std::size_t width)
{
    const auto a = [&w, width](std::size_t row, std::size_t col) -> mpz_class& { return w.cells[row * width + col]; };
    int sign = 1;
    w.pivot = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (a(k, k) == 0) {
            std::size_t swapWith = k + 1;
            while (swapWith < n && a(swapWith, k) == 0)
                ++swapWith;
            if (swapWith == n)
                return 0;
            for (std::size_t j = k; j < width; ++j)
                mpz_swap(a(k, j).get_mpz_t(), a(swapWith, j).get_mpz_t());
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            for (std::size_t j = k + 1; j < width; ++j) {
                mpz_mul(w.product.get_mpz_t(), a(i, j).get_mpz_t(), a(k, k).get_mpz_t());
                mpz_submul(w.product.get_mpz_t(), a(i, k).get_mpz_t(), a(k, j).get_mpz_t());
                mpz_divexact(a(i, j).get_mpz_t(), w.product.get_mpz_t(), w.pivot.get_mpz_t());
            }
        }
        w.pivot = a(k, k);
    }
    return a(n - 1, n - 1) == 0 ? 0 : sign;
}

// sign * value * 2^exponent rounded to the nearest double (ties to even),
// with gradual underflow and overflow to infinity.
double roundToDouble(const mpz_class& value, int sign, long exponent, mpz_class& magnitude)
{
    if (value == 0)
        return 0;
    mpz_abs(magnitude.get_mpz_t(), value.get_mpz_t());
    const long bits = static_cast<long>(mpz_sizeinbase(magnitude.get_mpz_t(), 2));
    const long shift = std::max(bits - kMantissaBits, kLowestExponent - exponent);
    if (shift > 0) {
        // The dropped bits are more than half a unit when the half bit and
        // a bit below it are set, exactly half when only the half bit is.
        const auto halfBit = static_cast<mp_bitcnt_t>(shift - 1);
        const bool half = mpz_tstbit(magnitude.get_mpz_t(), halfBit) != 0;
        const bool aboveHalf = half && mpz_scan1(magnitude.get_mpz_t(), 0) < halfBit;
        mpz_fdiv_q_2exp(magnitude.get_mpz_t(), magnitude.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
        if (aboveHalf || (half && mpz_odd_p(magnitude.get_mpz_t())))
            mpz_add_ui(magnitude.get_mpz_t(), magnitude.get_mpz_t(), 1);
        exponent += shift;
    }
    // At most 2^53 now: exact as a double; ldexp overflows to infinity.
    const double result = std::ldexp(magnitude.get_d(), static_cast<int>(exponent));
    return (value < 0) != (sign < 0) ? -result : result;
}

}  // namespace

double Generate(const PowMatrixType& M, int n)
{
    if (n <= 0)
        return 1;  // the empty product
    const auto size = static_cast<std::size_t>(n);
    Workspace w(size * size);
    const IntegerRows rows = integerRows(w, n, size, [&M](int r, std::size_t c) { return M[r][c + 1]; });
    if (!rows.scaled)
        return rows.determinant;
    const int sign = eliminate(w, size, size);
    if (sign == 0)
        return 0;
    return roundToDouble(w.cells[size * size - 1], sign, rows.exponent, w.magnitude);
}

void cramerDeterminants(const PowMatrixType& M, const DoubleArray& y, int n, DoubleArray& dets)
{
    // One elimination of the matrix with the values as an extra column
    // gives the determinant and, by fraction-free back substitution, the
    // n numerators of Cramer's rule, all as exact integers of the same row
    // scaling: each is the same exact value that Generate would round.
    const auto size = static_cast<std::size_t>(n);
    const std::size_t width = size + 1;
    Workspace w(size * width);
    const IntegerRows rows =
        integerRows(w, n, width, [&M, &y, size](int r, std::size_t c) { return c < size ? M[r][c + 1] : y[r - 1]; });
    const int sign = n > 0 && rows.scaled ? eliminate(w, size, width) : 0;
    if (sign == 0) {
        // Singular, not finite or empty: each determinant on its own.
        PowMatrixType replaced = M;
        dets[0] = Generate(replaced, n);
        for (int k = 1; k <= n; ++k) {
            for (int i = 1; i <= n; ++i)
                replaced[i][k] = y[i - 1];
            dets[k] = Generate(replaced, n);
            for (int i = 1; i <= n; ++i)
                replaced[i][k] = M[i][k];
        }
        return;
    }
    const auto a = [&w, width](std::size_t row, std::size_t col) -> mpz_class& { return w.cells[row * width + col]; };
    const mpz_class& determinant = a(size - 1, size - 1);
    // Row i of the eliminated system: a(i,i)·N_i = a(i,n)·det - sum over j > i
    // of a(i,j)·N_j, where N_j = det·x_j; the division is exact because every
    // N_i is an integer.  N_i replaces a(i, n).
    for (std::size_t i = size - 1; i-- > 0;) {
        mpz_mul(w.product.get_mpz_t(), a(i, size).get_mpz_t(), determinant.get_mpz_t());
        for (std::size_t j = i + 1; j < size; ++j)
            mpz_submul(w.product.get_mpz_t(), a(i, j).get_mpz_t(), a(j, size).get_mpz_t());
        mpz_divexact(a(i, size).get_mpz_t(), w.product.get_mpz_t(), a(i, i).get_mpz_t());
    }
    dets[0] = roundToDouble(determinant, sign, rows.exponent, w.magnitude);
    for (std::size_t k = 1; k <= size; ++k)
        dets[k] = roundToDouble(a(k - 1, size), sign, rows.exponent, w.magnitude);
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
    outcome.diffToggleFirstLine = messages::kShow;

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
    cramerDeterminants(vandermonde, y, n, dets);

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
