// The steps the three forms share: the forms' own check of the nodes and
// the reduce-then-normalise step of each coefficient.
#include "core/forms/forms.h"
#include "core/workbench/messages.h"

#include <errors/errors.h>

namespace tabulon {

bool stopOnEqualNodes(const DoubleArray& x, int n, const char* message, ComputeOutcome& outcome)
{
    if (nodesDistinct(x, n))
        return false;
    outcome.stop = ComputeOutcome::Stop::Message;
    outcome.message = messages::tr(message);
    return true;
}

Coefficient reduceQuotient(double num, double den, QuotientPrecision precision, FracOutcome& reduction,
                           const numtext::NumberDigits* numDigits)
{
    reduction = Sokratit(num, den, reduction, numDigits);
    if (reduction.FracError == 0)
        return {static_cast<double>(reduction.FracNum), static_cast<double>(reduction.FracDen), 0};
    const double quotient = precision == QuotientPrecision::Double
                                ? num / den
                                : static_cast<double>(static_cast<long double>(num) / den);
    return {quotient, 1, 0};
}

Coefficient normaliseSigns(const Coefficient& fraction)
{
    const KoefOutcome k = Koefficient(fraction.den, fraction.num);
    // The text assembly and the value at a point read an absent term from
    // its zero numerator and skip it by its zero denominator.
    platform::invariant((k.KoefNum == 0) == (k.KoefDen == 0) && (k.KoefNum == 0) == (k.KoefAbsNum == 0),
                        "a term with a zero value has no denominator");
    return {k.KoefNum, k.KoefDen, k.KoefAbsNum};
}

Coefficient reducedCoefficient(double num, double den, QuotientPrecision precision,
                               const numtext::NumberDigits* numDigits)
{
    FracOutcome reduction;
    return normaliseSigns(reduceQuotient(num, den, precision, reduction, numDigits));
}

}  // namespace tabulon
