// The worked solution without TeX: exact values of the workbench's texts,
// the exact steps of the three forms, the comparison with what the window
// shows, the one-line syntaxes and the document's safety and content.
#include "core/solution/exact_interpolation.h"
#include "core/solution/exact_number.h"
#include "core/solution/exact_text.h"
#include "core/solution/latex_document.h"
#include "core/solution/latex_text.h"
#include "core/solution/polynomial_syntax.h"
#include "core/solution/solution.h"
#include "core/solution/solution_texts.h"

#include "core/nodes/node_entry.h"
#include "core/workbench/compute.h"
#include "core/workbench/workbench_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tabulon;
using namespace tabulon::solution;

namespace {

// Reads an exact rational from text in GMP's fraction syntax ("1/2", "-3/2"), so every expected
// value below is compared exactly rather than as a double.
mpq_class q(const char* text) { return mpq_class(text); }

// Keeps the order of the texts, so whole rows of a difference table or a coefficient list can be
// compared in one assertion.
Rationals rationals(const std::vector<const char*>& texts)
{
    Rationals values;
    for (const char* text : texts)
        values.push_back(q(text));
    return values;
}

// The workbench after a Compute, as a person leaves it: the task, the count,
// the typed cells, the form, "Вычислить".
struct Computed {
    // A function of 0 means the table task, where both X and Y cells are typed. Any other number
    // picks that formula for the function task: then only X cells are typed and ys is never read,
    // so it may be empty, as in the Runge cases.
    Computed(SelectedForm form, const std::vector<std::string>& xs, const std::vector<std::string>& ys,
             int function = 0)
    {
        if (function == 0)
            enterTableTask(state, nodes);
        else
            enterFunctionTask(state, function);
        // The count is confirmed before any cell is typed, as a person would do it, so that
        // whatever the confirmation does to the grid happens before the values go in.
        EXPECT_TRUE(confirmPointCount(state, nodes, std::to_string(xs.size())).valid);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Node i goes into column i+1, with X in row 0 and Y in row 1. Column 0 is left to the
            // headings.
            nodes.setCell(static_cast<int>(i) + 1, 0, xs[i]);
            if (function == 0)
                nodes.setCell(static_cast<int>(i) + 1, 1, ys[i]);
        }
        selectForm(state, form);
        WorkbenchGrids grids{nodes, differences, extended};
        outcome = computeCommand(state, grids);
        // A Compute that stops with a message fails here and prints that message. The object is
        // still built, so the test goes on to report its own checks.
        EXPECT_EQ(outcome.stop, ComputeOutcome::Stop::Finished) << outcome.message;
    }

    // Passes the memo lines Compute produced, so the exact solution can be set against what the
    // window actually shows.
    SolutionInput input() const { return solutionInput(state, nodes, outcome.memoLines); }

    // On a refusal the failure is recorded with solve's message, and a default ExactSolution is
    // returned so the caller still receives a value.
    ExactSolution solved() const
    {
        SolveOutcome s = solve(input());
        EXPECT_TRUE(s.solution) << s.message;
        return s.solution ? *s.solution : ExactSolution{};
    }

    // An empty string on failure makes every later find() check fail with its own message instead
    // of stopping the test.
    std::string document() const
    {
        const DocumentOutcome d = solutionDocument(input());
        EXPECT_TRUE(d.document) << d.message;
        return d.document.value_or("");
    }

    WorkbenchState state;
    // The grid is 51 columns by 2 rows: the heading column, up to 50 node columns, and the X and Y
    // rows.
    MemoryGrid nodes{51, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};
    ComputeOutcome outcome;
};

// These points are interpolated exactly by x²/2 + x/2: 1/2+1/2 = 1, 2+1 = 3, 9/2+3/2 = 6.
const std::vector<std::string> kCheckX{"1", "2", "3"};
const std::vector<std::string> kCheckY{"1", "3", "6"};
// Decimal commas, as the workbench writes them. The exact polynomial here is 5x² + x/2 + 1, for
// example 5·0,01 + 0,05 + 1 = 1,1.
const std::vector<std::string> kTenthsX{"0", "0,1", "0,2"};
const std::vector<std::string> kTenthsY{"1", "1,1", "1,3"};

}  // namespace

// Covers the number forms: comma decimals with an optional sign, surrounding spaces, a bare
// leading or trailing comma, E exponents and the ·(10^(n)) form. For example, 1,5E-7 = 15/10^8 =
// 3/20000000.
TEST(SolutionExactNumber, ReadsWhatTheNodeTableHolds)
{
    const struct {
        const char* text;
        const char* value;
    } read[] = {
        {"0,1", "1/10"},           {"-1,5", "-3/2"},         {" 12,50 ", "25/2"},
        {",5", "1/2"},             {"7,", "7"},              {"+3", "3"},
        {"1,5E-7", "3/20000000"},  {"2e3", "2000"},          {"-1,5·(10^(-7))", "-3/20000000"},
        {"2·(10^20)", "200000000000000000000"},              {"0,0384615384615385", "76923076923077/2000000000000000"},
    };
    for (const auto& c : read) {
        const auto value = exactValueOf(c.text);
        ASSERT_TRUE(value) << c.text;
        EXPECT_EQ(*value, q(c.value)) << c.text;
    }
    // Refused inputs are empty texts, a lone sign or comma, two commas, an unfinished exponent,
    // INF/NAN, unbalanced parentheses, a non-numeric exponent, an inner space and TeX text. In
    // every case the result is empty, and nothing throws.
    for (const char* refused : {"", "-", ",", "1,2,3", "abc", "1E", "1E+", "INF", "NAN", "1·(10^5", "1·(10^(5)",
                                "1·(10^x)", "1E1001", "1 2", "\\input{x}"})
        EXPECT_FALSE(exactValueOf(refused)) << refused;
    // The mantissa limit is inclusive: kMaxMantissaDigits digits are read, and one more digit is
    // refused.
    EXPECT_TRUE(exactValueOf(std::string(kMaxMantissaDigits, '7')));
    EXPECT_FALSE(exactValueOf(std::string(kMaxMantissaDigits + 1, '7')));
}

TEST(SolutionExactInterpolation, CheckValuesOfTheThreeForms)
{
    const Rationals x = rationals({"1", "2", "3"});
    const Rationals y = rationals({"1", "3", "6"});
    // Divided differences: (3-1)/(2-1) = 2, (6-3)/(3-2) = 3, then (3-2)/(3-1) = 1/2. Row k holds
    // the differences of order k.
    const DifferenceTable table = dividedDifferences(x, y);
    EXPECT_EQ(table[1], rationals({"2", "3"}));
    EXPECT_EQ(table[2], rationals({"1/2"}));
    // Expanding 1 + 2(x-1) + ½(x-1)(x-2) gives ½x² + ½x + 0. Powers are listed in ascending order,
    // so index k is the coefficient of x^k.
    const Rationals powers = newtonToPowers(x, {table[0][0], table[1][0], table[2][0]});
    EXPECT_EQ(powers, rationals({"0", "1/2", "1/2"}));

    const LagrangeBasis basis = lagrangeBasis(x, y);
    // d_i is the product of (x_i - x_j) over j ≠ i: (1-2)(1-3) = 2, (2-1)(2-3) = -1, (3-1)(3-2) =
    // 2. The weights are y_i/d_i.
    EXPECT_EQ(basis.denominators, rationals({"2", "-1", "2"}));
    EXPECT_EQ(basis.weights, rationals({"1/2", "-3", "3"}));

    const CramerSolution cramer = cramerSolution(x, y);
    // The Vandermonde determinant is (2-1)(3-1)(3-2) = 2. Each column determinant is a coefficient
    // times 2. At 5/2 the value is 25/8 + 10/8 = 35/8.
    EXPECT_EQ(cramer.determinant, 2);
    EXPECT_EQ(cramer.columnDeterminants, rationals({"0", "1", "1"}));
    EXPECT_EQ(cramer.coefficients, powers);
    EXPECT_EQ(polynomialValue(powers, q("5/2")), q("35/8"));

    // Tenths stay exact: no 0,30000000000000004 on the way.
    const Rationals tx = rationals({"0", "1/10", "1/5"});
    const Rationals ty = rationals({"1", "11/10", "13/10"});
    const DifferenceTable tenths = dividedDifferences(tx, ty);
    // (1,1-1)/0,1 = 1 and (1,3-1,1)/0,1 = 2, then (2-1)/0,2 = 5. The Lagrange denominator d_0 is
    // (0-0,1)(0-0,2) = 1/50.
    EXPECT_EQ(tenths[1], rationals({"1", "2"}));
    EXPECT_EQ(tenths[2], rationals({"5"}));
    EXPECT_EQ(cramerSolution(tx, ty).coefficients, rationals({"1", "1/2", "5"}));
    EXPECT_EQ(lagrangeBasis(tx, ty).denominators, rationals({"1/50", "-1/100", "1/50"}));
}

TEST(SolutionExactInterpolation, ValuesBeyondTheLimitStopTheWork)
{
    // Nodes of a thousand digits each: products of their differences leave
    // the limit at once.
    const mpz_class big("1" + std::string(1000, '0'));
    // The nodes are 10^-1000, 2 and 3·10^1000. Each form throws SolutionTooLarge rather than
    // returning a partial result.
    const Rationals x = {mpq_class(1, big), q("2"), mpq_class(3 * big)};
    const Rationals y = rationals({"1", "2", "3"});
    EXPECT_THROW(lagrangeBasis(x, y), SolutionTooLarge);
    EXPECT_THROW(dividedDifferences(x, y), SolutionTooLarge);
    EXPECT_THROW(cramerSolution(x, y), SolutionTooLarge);
}

// generalTextOf uses 15 significant digits and switches to E notation below 1E-4 and from 1E15 up.
// 1999999999999999/2 = 999999999999999,5 rounds to 10^15 and so is written 1E15.
TEST(SolutionExactText, GeneralTextOfFractions)
{
    const struct {
        const char* value;
        const char* text;
    } cases[] = {
        {"1/3", "0,333333333333333"},        {"2/3", "0,666666666666667"},    {"-2/3", "-0,666666666666667"},
        {"1/100000", "1E-5"},                {"1/10000", "0,0001"},           {"3/200000", "1,5E-5"},
        {"1000000000000000", "1E15"},        {"999999999999999", "999999999999999"},
        {"1999999999999999/2", "1E15"},      // rounds up into the next decade
        {"1234567890123445/10000000000000000", "0,123456789012344"},  // a tie goes to the even digit
        {"1234567890123455/10000000000000000", "0,123456789012346"},
        {"0", "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(generalTextOf(q(c.value)), c.text) << c.value;

    // The separator is a parameter, and the third argument caps the length. 1/1024 is refused
    // under a cap of 10 and written out under 12, while 1/3 never terminates and is refused at any
    // cap.
    EXPECT_EQ(finiteDecimal(q("1/8"), ',', 30), "0,125");
    EXPECT_EQ(finiteDecimal(q("-5/2"), '.', 30), "-2.5");
    EXPECT_EQ(finiteDecimal(q("7"), ',', 30), "7");
    EXPECT_FALSE(finiteDecimal(q("1/3"), ',', 30));
    EXPECT_FALSE(finiteDecimal(q("1/1024"), ',', 10));  // 0,0009765625 has 12 digits
    EXPECT_EQ(finiteDecimal(q("1/1024"), ',', 12), "0,0009765625");
}

// Terms run from the highest power down, and zero terms are dropped. A coefficient of ±1 loses its
// digit in LaTeX and Python. ASCII writes terminating coefficients as decimals and the others as
// parenthesised fractions. An all-zero list gives "0".
TEST(SolutionSyntax, OneLineInEachSyntax)
{
    const struct {
        Rationals powers;
        const char* latex;
        const char* python;
        const char* ascii;
    } cases[] = {
        {rationals({"0", "1/2", "1/2"}), "\\frac{1}{2}x^{2}+\\frac{1}{2}x", "Fraction(1, 2)*x**2 + Fraction(1, 2)*x",
         "0.5*x^2+0.5*x"},
        // A leading -1 keeps its digit in ASCII: in a spreadsheet -x^2 is (-x)^2.
        {rationals({"-1", "0", "-1"}), "-x^{2}-1", "-x**2 - 1", "-1*x^2-1"},
        {rationals({"3", "-1/3", "1"}), "x^{2}-\\frac{1}{3}x+3", "x**2 - Fraction(1, 3)*x + 3", "x^2-(1/3)*x+3"},
        {rationals({"1/1000000000000", "0"}), "0{,}000000000001", "Fraction('0.000000000001')", "0.000000000001"},
        {rationals({"0", "0"}), "0", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(polynomialInSyntax(c.powers, PolynomialSyntax::Latex), c.latex);
        EXPECT_EQ(polynomialInSyntax(c.powers, PolynomialSyntax::Python),
                  std::string("from fractions import Fraction; P = lambda x: ") + c.python);
        EXPECT_EQ(polynomialInSyntax(c.powers, PolynomialSyntax::Ascii), c.ascii);
    }
    // Syntax names are matched case-sensitively.
    EXPECT_EQ(polynomialSyntaxNamed("python"), PolynomialSyntax::Python);
    EXPECT_FALSE(polynomialSyntaxNamed("Python"));
}

// Each parenthesised factor becomes a group followed by \penalty1000, which discourages a line
// break between factors. The comma becomes {,} and · becomes \cdot.
TEST(SolutionLatex, WorkbenchTextsBecomeFormulasAndNothingElse)
{
    EXPECT_EQ(texFromWorkbenchText("(1/2)(x-3)-1,5·(10^(-5))x^12"),
              "{(1/2)}\\penalty1000 {(x-3)}\\penalty1000 -1{,}5\\cdot {(10^{-5})}\\penalty1000 x^{12}");
    // Every character the workbench never writes is left out, so no typed
    // text can carry a TeX command, a group or TeX's ^^ notation through.
    const std::string alphabet = "0123456789,+-/x()^ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Every single byte from 1 to 255 outside the alphabet must translate to nothing.
    for (int c = 1; c < 256; ++c) {
        if (alphabet.find(static_cast<char>(c)) == std::string::npos) {
            EXPECT_EQ(texFromWorkbenchText(std::string(1, static_cast<char>(c))), "") << c;
        }
    }
    // The lowercase letters are dropped and the carets become a single braced exponent, so no ^^
    // pair reaches TeX.
    EXPECT_EQ(texFromWorkbenchText("^^5cinput"), "^{5}");
    // Missing closing parentheses are added and the group is closed, so the output always stays
    // balanced.
    EXPECT_EQ(texFromWorkbenchText("(x-(1"), "{(x-(1))}\\penalty1000 ");  // cut short, still closed
}

TEST(Solution, ComparesEveryCoefficientWithTheWindow)
{
    // The power form's determinants in doubles give 4,99999999999999 for a_2.
    const Computed powers(SelectedForm::Powers, kTenthsX, kTenthsY);
    // Each agreement entry matches a power of x. The window's a_2 differs from the exact 5, while
    // a_0 and a_1 match as written.
    ASSERT_EQ(powers.outcome.memoLines, std::vector<std::string>{"4,99999999999999x^2+(1/2)x+1"});
    EXPECT_EQ(powers.solved().agreement,
              (std::vector<Agreement>{Agreement::Exact, Agreement::Exact, Agreement::Different}));

    const Computed newton(SelectedForm::Newton, kCheckX, kCheckY);
    EXPECT_EQ(newton.solved().agreement, std::vector<Agreement>(3, Agreement::Exact));

    // f's values are doubles in the window and 15-digit texts here; the
    // divided differences come out rounded to 15 digits or a digit off.
    const Computed runge(SelectedForm::Newton, {"-1", "-0,5", "0", "0,5", "1"}, {}, 5);
    const ExactSolution s = runge.solved();
    EXPECT_EQ(s.yTexts.front().fractionDigits, "0384615384615385");
    // Rounded means the window's text is the exact value rounded, while Different means it is some
    // other number.
    EXPECT_EQ(s.agreement[1], Agreement::Different);  // 0,19893899204244 against 0,198938992042441
    EXPECT_EQ(s.agreement[2], Agreement::Rounded);    // 1,52519893899204 is the exact value rounded
}

TEST(Solution, RefusesWhatItCannotWorkOutExactly)
{
    SolutionInput input;
    input.xTexts = {"1", "2"};
    input.yTexts = {"1", "INF"};
    // A refused Y text is quoted back in the message.
    EXPECT_EQ(solve(input).message,
              "Решение не составлено: «INF» в таблице узлов — не конечная десятичная дробь или слишком длинное число.");
    // A long text is quoted only by its first 40 characters, followed by an ellipsis.
    input.yTexts = {"1", std::string(60, '9') + "x"};
    EXPECT_EQ(solve(input).message, "Решение не составлено: «" + std::string(40, '9')
                                        + "…» в таблице узлов — не конечная десятичная дробь или слишком длинное число.");
    // "1" and "1,0" are different texts but the same number. Duplicates are detected by value, and
    // the message quotes the second text.
    input.xTexts = {"1", "1,0"};
    input.yTexts = {"1", "2"};
    EXPECT_EQ(solve(input).message,
              "Решение не составлено: в таблице узлов два узла записаны одним и тем же числом «1,0».");
    input.xTexts = {"1E-1000", "2", "3E1000"};
    input.yTexts = {"1", "2", "3"};
    EXPECT_EQ(solve(input).message, texts::kTooLarge);
}

TEST(SolutionDocument, HoldsTheCheckValues)
{
    const std::string newton = Computed(SelectedForm::Newton, kCheckX, kCheckY).document();
    // Each divided difference is shown as a quotient of the typed values, followed by the Newton
    // form built from the top diagonal.
    for (const char* step : {"f[x_{0}, x_{1}] = \\dfrac{3 - 1}{2 - 1} = 2}", "f[x_{1}, x_{2}] = \\dfrac{6 - 3}{3 - 2} = 3}",
                             "f[x_{0}, x_{1}, x_{2}] = \\dfrac{3 - 2}{3 - 1} = \\frac{1}{2}}",
                             "P(x) = 1 + 2{(x - 1)} + \\frac{1}{2}{(x - 1)}\\penalty1000 {(x - 2)}"})
        EXPECT_NE(newton.find(step), std::string::npos) << step;

    // All three forms must reach the same exact polynomial and the same verdict on the window, on
    // both data sets.
    for (SelectedForm form : {SelectedForm::Lagrange, SelectedForm::Powers, SelectedForm::Newton}) {
        const std::string check = Computed(form, kCheckX, kCheckY).document();
        EXPECT_NE(check.find("P(x) = \\frac{1}{2}x^{2} + \\frac{1}{2}x."), std::string::npos);
        EXPECT_NE(check.find(texts::kWindowAgrees), std::string::npos);
        const std::string tenths = Computed(form, kTenthsX, kTenthsY).document();
        EXPECT_NE(tenths.find("P(x) = 5x^{2} + \\frac{1}{2}x + 1."), std::string::npos);
        EXPECT_NE(tenths.find("P(0{,}1) = 1{,}1"), std::string::npos);
    }

    const std::string lagrange = Computed(SelectedForm::Lagrange, kTenthsX, kTenthsY).document();
    // l_0 is the product of the factors (x - x_j) divided by d_0 = 1/50, which is why it shows the
    // factor 50.
    EXPECT_NE(lagrange.find("d_{0} = (0 - 0{,}1)\\penalty1000 (0 - 0{,}2) = \\frac{1}{50},"), std::string::npos);
    EXPECT_NE(lagrange.find("l_{0}(x) = 50{(x - 0{,}1)}\\penalty1000 {(x - 0{,}2)}."), std::string::npos);

    // The window's 4,99999999999999 is shown beside the exact 5.
    const std::string powers = Computed(SelectedForm::Powers, kTenthsX, kTenthsY).document();
    EXPECT_NE(powers.find(texts::kWindowDiffers), std::string::npos);
    EXPECT_NE(powers.find("$a_{2}$ & $4{,}99999999999999$ & $\\displaystyle 5$"),
              std::string::npos);
}

// Rows of a table are only as tall as their cells: a built-up fraction
// carries the room that keeps it off the fractions above and below it
// (11/10 over 13/10 touched), a whole number needs none.
TEST(SolutionDocument, FractionsInTablesKeepClearOfTheirNeighbours)
{
    const std::string newton = Computed(SelectedForm::Newton, kTenthsX, kTenthsY).document();
    // \rule[-1em]{0pt}{2.75em} is an invisible strut reaching 1em below the baseline. The whole
    // number 2 in the same row gets no strut.
    for (const char* row : {"1 & $0{,}1$ & $\\rule[-1em]{0pt}{2.75em}\\displaystyle \\frac{11}{10}$ & $\\displaystyle 2$ & \\\\\n",
                            "2 & $0{,}2$ & $\\rule[-1em]{0pt}{2.75em}\\displaystyle \\frac{13}{10}$ & & \\\\\n"})
        EXPECT_NE(newton.find(row), std::string::npos) << row;
}

TEST(SolutionDocument, SaysHowTheProgramFormedTheNewtonCoefficients)
{
    const std::string uniform = Computed(SelectedForm::Newton, kTenthsX, kTenthsY).document();
    EXPECT_NE(uniform.find("с шагом $h = 0{,}1$"), std::string::npos);
    EXPECT_NE(uniform.find(texts::kUniformInProgram), std::string::npos);
    // Equal steps exactly, but not in the program's doubles: it took divided
    // differences, and the document does not say otherwise.
    const std::string doubles =
        Computed(SelectedForm::Newton, {"0,4992", "0,5016", "0,504", "0,5064"}, {"1", "2", "4", "8"}).document();
    // 0,0024 is the exact common step of these nodes. The program did not treat it as uniform, so
    // kUniformInProgram must be absent.
    EXPECT_NE(doubles.find("с шагом $h = 0{,}0024$"), std::string::npos);
    EXPECT_EQ(doubles.find(texts::kUniformInProgram), std::string::npos);
}

TEST(SolutionDocument, ShowsTheFunctionTheValueAndTheEstimate)
{
    Computed runge(SelectedForm::Newton, {"-1", "-0,5", "0", "0,5", "1"}, {}, 5);
    SolutionInput input = runge.input();
    // The point and the estimate are added as the window's lines. The document converts them to
    // TeX, as with L_{4}(0{,}3).
    addPointValue(input, "0,3", "L4(0,3) = 0,641909814323608");
    addEstimate(input, "e = 0,271477882153985");
    const std::string document = latexDocument(input, *solve(input).solution);
    // P(0,3) is written as its full terminating decimal, 18 digits here, rather than rounded.
    for (const char* part : {"f(x) = \\dfrac{1}{1 + 25x^{2}}", texts::kFunctionValuesNote,
                             "4 & $1$ & $0{,}0384615384615385$", "P(0{,}3) = 0{,}641909814323607592.",
                             "L_{4}(0{,}3) = 0{,}641909814323608.", "e = 0{,}271477882153985."})
        EXPECT_NE(document.find(part), std::string::npos) << part;
    // 0,641909814323608 is the exact value rounded: nothing to point out.
    EXPECT_EQ(document.find(texts::kPointDiffers), std::string::npos);
}

TEST(SolutionDocument, TakesNothingAsTypedButNumbers)
{
    Computed computed(SelectedForm::Lagrange, kCheckX, kCheckY);
    SolutionInput input = computed.input();
    // TeX commands are placed in every typed field the document takes: the window text, the point
    // and the estimate. None of them may survive.
    input.windowText = "\\input{/etc/passwd}\\write18{rm -rf /}";
    addPointValue(input, "2\\input{x}", "L2(2\\input{x}) = 3");
    addEstimate(input, "e = \\csname end\\endcsname");
    const std::string document = latexDocument(input, *solve(input).solution);
    for (const char* command : {"\\input", "\\write", "\\csname", "/etc/passwd"})
        EXPECT_EQ(document.find(command), std::string::npos) << command;
}
