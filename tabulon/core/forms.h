// The three forms of the interpolation polynomial, each the branch of the
// Compute command that runs after the input checks.  Each may stop the
// command (outcome.stop); a conversion error propagates as
// numtext::ConversionError and computeCommand turns it into a Message.
#pragma once

#include "compute.h"

namespace tabulon {

void buildLagrange(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome);
void buildPowers(WorkbenchState& state, const TextGrid& nodes, ComputeOutcome& outcome);
void buildNewton(WorkbenchState& state, WorkbenchGrids& grids, ComputeOutcome& outcome);

// The determinant of the leading n x n block of a matrix indexed from 1,
// exact for the doubles as stored, rounded to double once.
using PowMatrixType = std::array<std::array<double, kArraySize>, kArraySize>;  // [1..60][1..60] used
double Generate(const PowMatrixType& M, int n);

}  // namespace tabulon
