/*
 * Computes the interpolation polynomial exactly with GMP rationals. Nodes x and values y have the
 * same length, and the x values must be distinct, because differences of nodes are divided by.
 * Every intermediate value passes through withinLimit, which throws SolutionTooLarge and abandons
 * the whole computation. The Newton coefficients from dividedDifferences feed newtonToPowers;
 * cramerSolution gives the same coefficients in powers of x by another route.
 */
#include "core/solution/exact_interpolation.h"

#include <utility>

namespace tabulon::solution {

const mpq_class& withinLimit(const mpq_class& value)
{
    // Bit lengths of the numerator and the denominator are checked separately.
    if (mpz_sizeinbase(value.get_num_mpz_t(), 2) > kMaxValueBits
        || mpz_sizeinbase(value.get_den_mpz_t(), 2) > kMaxValueBits)
        throw SolutionTooLarge();
    return value;
}

LagrangeBasis lagrangeBasis(const Rationals& x, const Rationals& y)
{
    const std::size_t n = x.size();
    LagrangeBasis basis{Rationals(n), Rationals(n)};
    for (std::size_t i = 0; i < n; ++i) {
        // d is the product of x_i - x_j over all j ≠ i; each partial product is checked as it
        // grows.
        mpq_class d = 1;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i)
                d = withinLimit(d * (x[i] - x[j]));
        basis.denominators[i] = d;
        basis.weights[i] = withinLimit(y[i] / d);
    }
    return basis;
}

DifferenceTable dividedDifferences(const Rationals& x, const Rationals& y)
{
    const std::size_t n = x.size();
    DifferenceTable table(n);
    // Row 0 holds the values and row k has n-k entries: x = 0,1,2 and y = 0,1,4 give row 1 = (1,
    // 3) and row 2 = ((3-1)/(2-0)) = (1).
    table[0] = y;
    for (std::size_t k = 1; k < n; ++k) {
        table[k].resize(n - k);
        for (std::size_t i = 0; i + k < n; ++i)
            table[k][i] = withinLimit((table[k - 1][i + 1] - table[k - 1][i]) / (x[i + k] - x[i]));
    }
    return table;
}

Rationals newtonToPowers(const Rationals& x, const Rationals& newtonCoefficients)
{
    // Horner's scheme on polynomials: p = c_k + (x - x_k) p, from the last
    // coefficient down.
    const std::size_t n = newtonCoefficients.size();
    // Needs at least one coefficient, and x must hold at least n-1 nodes.
    Rationals p{newtonCoefficients[n - 1]};
    // k runs from n-2 down to 0: p is multiplied by (x - x_k), then c_k is added. For c = (0,1,1)
    // with x = (0,1,2): {1} becomes {-1,1}+1 = {0,1}, then {0,0,1}, that is x^2.
    for (std::size_t k = n - 1; k-- > 0;) {
        Rationals next(p.size() + 1);
        for (std::size_t m = 0; m < p.size(); ++m) {
            next[m + 1] += p[m];
            next[m] -= x[k] * p[m];
        }
        next[0] += newtonCoefficients[k];
        // The check only throws; its result is not kept.
        for (const mpq_class& a : next)
            withinLimit(a);
        p = std::move(next);
    }
    return p;
}

// The matrix is taken by value and reduced in place; the determinant is the product of the pivots,
// negated once per row swap.
mpq_class determinant(std::vector<Rationals> m)
{
    const std::size_t n = m.size();
    mpq_class det = 1;
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        while (pivot < n && m[pivot][col] == 0)
            ++pivot;
        // A column with no nonzero entry from the pivot row down makes the matrix singular.
        if (pivot == n)
            return 0;
        if (pivot != col) {
            std::swap(m[pivot], m[col]);
            det = -det;
        }
        // The pivot joins the product before it is used to clear the rows below.
        det = withinLimit(det * m[col][col]);
        for (std::size_t row = col + 1; row < n; ++row) {
            if (m[row][col] == 0)
                continue;
            const mpq_class factor = m[row][col] / m[col][col];
            for (std::size_t c = col; c < n; ++c)
                m[row][c] = withinLimit(m[row][c] - factor * m[col][c]);
        }
    }
    return det;
}

CramerSolution cramerSolution(const Rationals& x, const Rationals& y)
{
    const std::size_t n = x.size();
    CramerSolution solution;
    solution.matrix.assign(n, Rationals(n));
    for (std::size_t i = 0; i < n; ++i) {
        // Row i is 1, x_i, x_i^2, … built by repeated multiplication.
        mpq_class power = 1;
        for (std::size_t k = 0; k < n; ++k) {
            solution.matrix[i][k] = power;
            power = withinLimit(power * x[i]);
        }
    }
    solution.determinant = determinant(solution.matrix);
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<Rationals> replaced = solution.matrix;
        for (std::size_t i = 0; i < n; ++i)
            replaced[i][k] = y[i];
        solution.columnDeterminants.push_back(determinant(std::move(replaced)));
        // Distinct nodes make the determinant of the matrix nonzero.
        solution.coefficients.push_back(withinLimit(solution.columnDeterminants[k] / solution.determinant));
    }
    return solution;
}

// Horner's scheme from the highest coefficient down; an empty a gives 0.
mpq_class polynomialValue(const Rationals& a, const mpq_class& t)
{
    mpq_class value = 0;
    for (std::size_t k = a.size(); k-- > 0;)
        value = withinLimit(value * t + a[k]);
    return value;
}

}  // namespace tabulon::solution
