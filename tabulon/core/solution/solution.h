// The worked solution of the polynomial on the screen: what the workbench
// computed (its node table, its form, its coefficients and texts) worked
// out again in exact fractions, and compared coefficient by coefficient
// with what the window shows.
#pragma once

#include "core/files/result_file.h"
#include "core/nodes/text_grid.h"
#include "core/solution/exact_interpolation.h"
#include "core/solution/exact_number.h"
#include "core/solution/polynomial_syntax.h"
#include "core/workbench/workbench_state.h"

#include <optional>
#include <string>
#include <vector>

namespace tabulon::solution {

// A coefficient as the form keeps it: a fraction num/den, a decimal num
// when den is 1, absent when num is 0.
struct StoredCoefficient {
    double num = 0;
    double den = 0;
};

// What the solution starts from: the window's data and results.
struct SolutionInput {
    SelectedForm form = SelectedForm::Lagrange;
    int formulaIndex = 0;  // test function 1..5; 0 for a typed table
    // The node texts: the node table's cells as they stand after the
    // Compute (the Newton form has sorted and rewritten them); in the
    // function task the values are the general number texts of f.
    std::vector<std::string> xTexts;
    std::vector<std::string> yTexts;
    std::string windowText;  // the memo's polynomial as one line
    // The form's coefficients in its own order: Lagrange w_0..w_{N-1},
    // powers a_0..a_{N-1}, Newton y_0 and then the N-1 differences.
    std::vector<StoredCoefficient> windowCoefficients;
    bool windowUniformGrid = false;  // the Newton form used finite differences
    std::optional<std::string> point;        // the value window's point, as shown there
    std::optional<std::string> windowValue;  // and the value it shows there
    std::optional<std::string> estimate;     // the error estimate's number, as shown
};

// The input for the polynomial on the screen.  The memo's lines are the
// window's; the point and the estimate are added by the caller when shown.
SolutionInput solutionInput(const WorkbenchState& state, const TextGrid& nodes,
                            const std::vector<std::string>& memoLines);

// The value window's result for the solution: the point and the number of
// its line "L<N-1>(<point>) = <value>".
void addPointValue(SolutionInput& input, const std::string& point, const std::string& line);

// The estimate's caption "e = <number>".
void addEstimate(SolutionInput& input, const std::string& caption);

// How a coefficient of the window stands to the exact one.
enum class Agreement {
    Exact,      // the same number
    Rounded,    // a decimal: the exact value rounded to 15 significant digits
    Different,  // another number: the window's arithmetic rounds
};

struct ExactSolution {
    std::vector<DecimalText> xTexts, yTexts;
    Rationals x, y;
    DifferenceTable differences;
    Rationals powers;  // a[k], the coefficient of x^k
    std::optional<LagrangeBasis> lagrange;
    std::optional<CramerSolution> cramer;
    Rationals formCoefficients;  // the exact counterparts of windowCoefficients
    std::vector<Agreement> agreement;
    std::optional<DecimalText> point;
    std::optional<mpq_class> valueAtPoint;
};

struct SolveOutcome {
    std::optional<ExactSolution> solution;
    std::string message;  // why there is none
};

// Works the solution out.  It refuses (with a message) node texts that are
// not finite decimals, nodes that coincide as texts, and a solution whose
// fractions grow beyond the size limit.
SolveOutcome solve(const SolutionInput& input);

// The polynomial in powers of x in a syntax, or the message of solve().
struct LineOutcome {
    std::optional<std::string> line;
    std::string message;
};
LineOutcome exactPolynomialLine(const SolutionInput& input, PolynomialSyntax syntax);

}  // namespace tabulon::solution
