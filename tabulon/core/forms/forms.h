// The three forms of the interpolation polynomial, each the branch of the
// Compute command that runs after the input checks.  Each may stop the
// command (outcome.stop); a conversion error propagates as
// numtext::ConversionError and computeCommand turns it into a Message.
#pragma once

#include "core/workbench/compute.h"
#include "core/forms/fractions.h"

namespace tabulon {

void buildLagrange(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome);
void buildPowers(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome);
void buildNewton(WorkbenchState& state, WorkbenchGrids& grids, ComputeOutcome& outcome);

// The input of a form as doubles, nodes 0..PointCount-1: the abscissas of
// NodeX and the test function's values (FormulaIndex 1..5), or otherwise the
// numbers in the node table (row 0 abscissas, row 1 values), read node by
// node as readNodeNumber reads them.  A cell that is not a number throws
// ConversionError.
void readFormInput(const WorkbenchState& state, const TextGrid& nodes, DoubleArray& x, DoubleArray& y);

// Whether x[0..n-1] are pairwise different as doubles.
bool nodesDistinct(const DoubleArray& x, int n);

// ---- steps the three forms share (form_steps.cpp) ----

// A form's own check of its nodes as doubles (abscissas that differ only in
// extended precision meet here).  When two are equal the Compute stops with
// the form's own wording of the message, and true is returned.
bool stopOnEqualNodes(const DoubleArray& x, int n, const char* message, ComputeOutcome& outcome);

// How the decimal quotient of a coefficient that has no exact fraction is
// formed: the Lagrange and power forms divide in double; the Newton form
// divides in extended precision and rounds once.
enum class QuotientPrecision { Double, Extended };

// The first half of a coefficient: num/den as the exact fraction Sokratit
// finds, or else the decimal quotient over 1 (abs not yet set).
// `reduction` is Sokratit's record, passed from one call to the next; the
// fields a call leaves unwritten keep their values, as the Lagrange form
// needs for a zero value.
// `numDigits`: the digits of num, when the caller has converted it already.
Coefficient reduceQuotient(double num, double den, QuotientPrecision precision, FracOutcome& reduction,
                           const numtext::NumberDigits* numDigits = nullptr);

// The second half: the signs moved into the numerator (Koefficient).  A zero
// numerator or denominator gives the absent term {0, 0, 0}.
Coefficient normaliseSigns(const Coefficient& fraction);

// Both halves, with a fresh record.
Coefficient reducedCoefficient(double num, double den, QuotientPrecision precision,
                               const numtext::NumberDigits* numDigits = nullptr);

// The determinant of the leading n x n block of a matrix indexed from 1,
// exact for the doubles as stored, rounded to double once.
using PowMatrixType = std::array<std::array<double, kArraySize>, kArraySize>;  // [1..60][1..60] used
double Generate(const PowMatrixType& M, int n);

// Cramer's rule for M·a = y: dets[0] = Generate(M, n) and dets[k], k = 1..n,
// the same for M with column k replaced by y[0..n-1], each the value
// Generate gives; found together by one elimination where M allows it.
void cramerDeterminants(const PowMatrixType& M, const DoubleArray& y, int n, DoubleArray& dets);

}  // namespace tabulon
