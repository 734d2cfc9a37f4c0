// Exact fractions of coefficients: a quotient of two doubles read as short
// decimal texts and reduced to lowest terms, and the normalisation of a
// fraction's signs.
#pragma once

#include <cstdint>

namespace numtext {
struct NumberDigits;
}

namespace tabulon {

// Outcome of Sokratit.  A field the routine does not write keeps the value
// it had in the record passed in, as the outcome variables keep theirs
// between calls.
struct FracOutcome {
    int FracError = 0;        // 0: exact fraction available; -1: not
    std::int64_t FracNum = 0;  // reduced numerator, sign of A
    std::int64_t FracDen = 0;  // reduced denominator, sign of B
};

// Reduces A/B; `previous` supplies the fields left unwritten.  A caller
// that has converted A already passes its digits.
FracOutcome Sokratit(double A, double B, FracOutcome previous = {}, const numtext::NumberDigits* digitsOfA = nullptr);

struct KoefOutcome {
    double KoefDen = 0;     // |d|
    double KoefNum = 0;     // n with the sign of the fraction
    double KoefAbsNum = 0;  // |n|
};

// d is the denominator, n the numerator.  All zero when either is 0.
KoefOutcome Koefficient(double d, double n);

// A coefficient as the forms store it after the reduction.
struct Coefficient {
    double num = 0;  // signed numerator
    double den = 0;  // positive denominator; 1 for a decimal value
    double abs = 0;  // |num|
};

}  // namespace tabulon
