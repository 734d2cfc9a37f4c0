// The interpolation polynomial in exact rational arithmetic: the Lagrange
// basis, the divided differences, Cramer's rule for the system in powers of
// x, and the polynomial expanded in powers of x.  Every value is checked
// against a size limit, so that no input makes the work grow without bound.
#pragma once

#include <gmpxx.h>

#include <stdexcept>
#include <vector>

namespace tabulon::solution {

using Rationals = std::vector<mpq_class>;

// Largest numerator or denominator kept, in bits (about 2000 decimal digits).
inline constexpr std::size_t kMaxValueBits = 6700;

// A value beyond kMaxValueBits: the exact solution is too long to write out.
class SolutionTooLarge : public std::runtime_error {
public:
    SolutionTooLarge() : std::runtime_error("exact value beyond the size limit") {}
};

// Throws SolutionTooLarge when `value` is beyond the limit; returns it otherwise.
const mpq_class& withinLimit(const mpq_class& value);

// l_i(x) = prod_{j != i} (x - x_j) / d_i with d_i = prod_{j != i} (x_i - x_j);
// P(x) = sum of w_i prod_{j != i} (x - x_j) with w_i = y_i / d_i.
struct LagrangeBasis {
    Rationals denominators;  // d_i
    Rationals weights;       // w_i
};
LagrangeBasis lagrangeBasis(const Rationals& x, const Rationals& y);

// table[k][i] = f[x_i, ..., x_{i+k}], k = 0..N-1, i = 0..N-1-k; the
// coefficients of the Newton form are table[k][0].
using DifferenceTable = std::vector<Rationals>;
DifferenceTable dividedDifferences(const Rationals& x, const Rationals& y);

// The Newton form c_0 + c_1 (x - x_0) + ... expanded: a[k] is the
// coefficient of x^k.
Rationals newtonToPowers(const Rationals& x, const Rationals& newtonCoefficients);

// The system sum_k a_k x_i^k = y_i solved by Cramer's rule.
struct CramerSolution {
    std::vector<Rationals> matrix;  // matrix[i][k] = x_i^k
    mpq_class determinant;          // det of the matrix
    Rationals columnDeterminants;   // [k]: det with column k replaced by y
    Rationals coefficients;         // a_k = columnDeterminants[k] / determinant
};
CramerSolution cramerSolution(const Rationals& x, const Rationals& y);

// The determinant of a square matrix (Gaussian elimination in fractions).
mpq_class determinant(std::vector<Rationals> matrix);

// sum_k a[k] t^k.
mpq_class polynomialValue(const Rationals& a, const mpq_class& t);

}  // namespace tabulon::solution
