// Typed formulas f(x): what they read as, their messages, the points where
// they give no number, and the value row they give a node table.
#include "core/functions/formula.h"
#include "core/functions/test_functions.h"
#include "core/nodes/node_grid.h"

#include <numtext/numtext.h>

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <numbers>

using namespace tabulon;

namespace {

using Kind = FormulaValue::Kind;

// Reads text into a Formula and throws with the text and the reader's message when reading fails,
// so a mistyped case reports which formula was refused.
Formula formula(const std::string& text)
{
    FormulaReading reading = readFormula(text);
    if (!reading.formula)
        throw std::runtime_error(text + ": " + reading.message);
    return std::move(*reading.formula);
}

// Expects the reading to fail and returns its message; the expectation names the text when a
// formula is unexpectedly accepted.
std::string message(const std::string& text)
{
    const FormulaReading reading = readFormula(text);
    EXPECT_FALSE(reading.formula) << text;
    return reading.message;
}

TEST(Formula, ReadsTheWorkbenchsNotation)
{
    struct Case {
        const char* text;
        double x;
        double value;
    };
    // Worked values: 2^3^2 is 2^(3^2) = 2^9 = 512, not (2^3)^2 = 64; -x^2 at 3 is -(3^2) = -9;
    // x--1 at 2 is 2 - (-1) = 3.
    const Case cases[] = {
        {"2,5*x", 2, 5},                 // the decimal comma
        {"2.5*x+0,25", 2, 5.25},         // a point reads as a comma
        {"min(x;1)", 2, 1},              // ";" between arguments
        {"max(1; x; 3,5; -4)", 2, 3.5},  // any number of them, blanks anywhere
        {"x^3-2*x", 2, 4},
        {"2^3^2", 0, 512},               // ^ from the right
        {"-x^2", 3, -9},                 // before the sign
        {"2^-x", 1, 0.5},
        {"x--1", 2, 3},
        {"1e3*x", 2, 2000},              // an exponent in a number
        {"X^2+Sin(PI)*0", 3, 9},         // capitals
        {"sin (x)^2 + cos(x) ^ 2", 0.3, 1},
        {"abs(x)", -3, 3},
        {"sgn(x)+sign(-x)", -2, 0},
        {"lg(x)", 1000, 3},
        {"ln(e^x)", 2, 2},
        {"exp(0)+sqrt(x)", 16, 5},
    };
    for (const Case& c : cases) {
        const FormulaValue value = formula(c.text).at(c.x);
        EXPECT_EQ(value.kind, Kind::Number) << c.text;
        // EXPECT_DOUBLE_EQ allows a difference of a few units in the last place, so a differently
        // rounded evaluation order still passes.
        EXPECT_DOUBLE_EQ(value.value, c.value) << c.text;
    }
}

TEST(Formula, FunctionsByBothNames)
{
    // Each Russian textbook name is the same function as its usual name.
    const char* const pairs[][2] = {{"tg(x)", "tan(x)"},      {"ctg(x)", "1/tan(x)"},  {"cot(x)", "1/tan(x)"},
                                    {"arcsin(x)", "asin(x)"}, {"arccos(x)", "acos(x)"}, {"arctg(x)", "atan(x)"},
                                    {"arcctg(x)", "pi/2-atan(x)"}, {"sh(x)", "sinh(x)"}, {"ch(x)", "cosh(x)"},
                                    {"th(x)", "tanh(x)"},     {"lg(x)", "log10(x)"},   {"log2(x)", "ln(x)/ln(2)"}};
    for (const auto& [name, meaning] : pairs)
        for (const double x : {0.3, 0.7})
            EXPECT_DOUBLE_EQ(formula(name).at(x).value, formula(meaning).at(x).value) << name << " at " << x;
    EXPECT_DOUBLE_EQ(formula("pi").at(0).value, std::numbers::pi);
    EXPECT_DOUBLE_EQ(formula("e").at(0).value, std::numbers::e);
    // arctg(1) is pi/4, so four times it must equal pi.
    EXPECT_DOUBLE_EQ(formula("arctg(1)*4").at(0).value, std::numbers::pi);
}

TEST(Formula, MessagesNameThePlaceAndTheReason)
{
    // Positions count characters from 1; a missing closing bracket or a missing final operand is
    // reported one past the end, as with position 6 for "sin(x" and 5 for "x^2+".
    const std::pair<std::string, std::string> cases[] = {
        {"25x^2", "Ошибка в формуле f(x) в позиции 3: не хватает знака действия перед «x» (умножение пишется "
                  "«*»: 2*x). Это место: «25x^2»."},
        {"sin(x", "Ошибка в формуле f(x) в позиции 6: не хватает закрывающей скобки «)». Это место: «sin(x»."},
        {"x^2+", "Ошибка в формуле f(x) в позиции 5: в конце не хватает числа, x или выражения. Это место: «x^2+»."},
        {"x))", "Ошибка в формуле f(x) в позиции 2: лишняя скобка «)»: у неё нет пары «(». Это место: «x))»."},
        {"2**x", "Ошибка в формуле f(x) в позиции 3: знак «*» здесь не к месту. Это место: «2**x»."},
        {"foo(x)+1", "Ошибка в формуле f(x) в позиции 1: неизвестное имя «foo». Это место: «foo(x)+1»."},
        {"1+log(x)", "Ошибка в формуле f(x) в позиции 3: «log» — напишите ln (натуральный логарифм) или lg "
                     "(десятичный). Это место: «1+log(x)»."},
        {"sin x", "Ошибка в формуле f(x) в позиции 1: после имени функции «sin» нужна скобка, например sin(x). "
                  "Это место: «sin x»."},
        {"x(x+1)", "Ошибка в формуле f(x) в позиции 2: «x» — не функция, скобки после неё не нужны. Это место: "
                   "«x(x+1)»."},
        {"sin(x;2)", "Ошибка в формуле f(x) в позиции 8: у функции «sin» слишком много аргументов. Это место: "
                     "«sin(x;2)»."},
        {"max(x,1)", "Ошибка в формуле f(x) в позиции 6: лишняя запятая (аргументы функции разделяются знаком "
                     "«;»). Это место: «max(x,1)»."},
        {"x;1", "Ошибка в формуле f(x) в позиции 2: знак «;» разделяет аргументы функции и стоит только внутри "
                "её скобок, например min(x;1). Это место: «x;1»."},
        {"x+1e999", "Ошибка в формуле f(x) в позиции 3: число «1e999» записано неверно или слишком велико. "
                    "Это место: «x+1e999»."},
        {"х^2", "Ошибка в формуле f(x) в позиции 1: русская буква «х» (имена пишутся латинскими буквами: x, sin, "
                "pi). Это место: «х^2»."},
        {"x<1", "Ошибка в формуле f(x) в позиции 2: знак «<» в формуле не используется (действия: + - * / ^). "
                "Это место: «x<1»."},
        {"x=2", "Ошибка в формуле f(x) в позиции 2: знак «=» в формуле не используется (действия: + - * / ^). "
                "Это место: «x=2»."},
        {"x\x01+\xff", "Ошибка в формуле f(x) в позиции 2: недопустимый знак. Это место: «x\uFFFD+\uFFFD»."},
        {"", "Введите формулу f(x)."},
        {"  \t", "Введите формулу f(x)."},
    };
    // Bytes that are no valid character are quoted as U+FFFD, and a text of blanks only asks for a
    // formula like an empty one.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(message(text), expected) << text;
}

TEST(Formula, LongFormulasAreQuotedAroundThePlaceAndRefusedBeyondTheLimit)
{
    // 40 characters of the formula around the place, "…" where cut; the
    // position counts characters, not bytes.
    const std::string sum = "x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+";
    // The 42-character formula is quoted from its start: 40 characters, then "…" where it is cut.
    EXPECT_EQ(message("ё" + sum + "x"),
              "Ошибка в формуле f(x) в позиции 1: русская буква «ё» (имена пишутся латинскими буквами: x, sin, pi). "
              "Это место: «ёx+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x…».");
    EXPECT_EQ(message("ё+" + sum + "ё+" + sum + "x"),
              "Ошибка в формуле f(x) в позиции 1: русская буква «ё» (имена пишутся латинскими буквами: x, sin, pi). "
              "Это место: «ё+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+…».");
    // "1,2" reads as the number 1,2, so the extra comma is the second one: 80 characters of sums,
    // then '1' at 81, ',' at 82, '2' at 83 and ',' at 84.
    EXPECT_EQ(message(sum + sum + "1,2,3+" + sum + "x"),
              "Ошибка в формуле f(x) в позиции 84: лишняя запятая (аргументы функции разделяются знаком «;»). "
              "Это место: «…x+x+x+x+x+x+1,2,3+x+x+x+x+x+x+x+x+x+x+x+…».");
    // The error lies past the last of 82 characters, so the quote ends the text and is cut only at
    // its front.
    EXPECT_EQ(message(sum + sum + "x+"),
              "Ошибка в формуле f(x) в позиции 83: в конце не хватает числа, x или выражения. "
              "Это место: «…x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+».");
    // The unknown name itself is quoted to 20 characters, then "…".
    EXPECT_EQ(message("x+" + std::string(300, 'a')),
              "Ошибка в формуле f(x) в позиции 3: неизвестное имя «aaaaaaaaaaaaaaaaaaaa…». "
              "Это место: «x+aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…».");

    // Builds a formula of exactly kMaxFormulaLength characters: "x+x+…x" while another "+x" fits,
    // padded with blanks to the limit.
    std::string longest = "x";
    while (longest.size() + 2 <= kMaxFormulaLength)
        longest += "+x";
    longest += std::string(kMaxFormulaLength - longest.size(), ' ');
    EXPECT_TRUE(readFormula(longest).formula);
    // Adding "+1" to the 1000 characters gives 1002, which is refused with its count.
    EXPECT_EQ(message(longest + "+1"), "Формула f(x) слишком длинная (символов: 1002), можно не больше 1000.");
    // Ten million brackets are refused by their length alone, before any nesting is read.
    EXPECT_EQ(message(std::string(10'000'000, '(')),
              "Формула f(x) слишком длинная (символов: 10000000), можно не больше 1000.");
    // Deep brackets within the limit read and evaluate.
    const std::string nested = std::string(499, '(') + "x" + std::string(499, ')');
    // 499 + 1 + 499 = 999 characters, just inside the limit, so nesting this deep must neither be
    // refused nor exhaust the evaluator.
    EXPECT_EQ(formula(nested).at(7).value, 7);
}

TEST(Formula, NoNumberWhereAnyStepFails)
{
    struct Case {
        const char* text;
        double x;
        Kind kind;
    };
    // A failure inside the formula is kept even where the rest would give a number: 1/(1/x) at 0
    // stays undefined although 1/inf is 0. exp(710) exceeds the largest double, about 1.8e308,
    // while exp(709) does not. 1/1e-300 = 1e300 is still finite.
    const Case cases[] = {
        {"1/x", 0, Kind::Undefined},       {"ln(x)", -1, Kind::Undefined},     {"sqrt(x)", -1, Kind::Undefined},
        {"x^(1/3)", -8, Kind::Undefined},  {"ctg(x)", 0, Kind::Undefined},     {"arcsin(x)", 2, Kind::Undefined},
        {"lg(x)", 0, Kind::Undefined},
        // a failed step that a later one would hide
        {"1/(1/x)", 0, Kind::Undefined},   {"atan(1/x)", 0, Kind::Undefined},  {"0*sqrt(x)", -1, Kind::Undefined},
        {"atan(1/0)", 5, Kind::Undefined},
        {"exp(x)", 710, Kind::Overflow},   {"1/exp(x)", 710, Kind::Overflow},  {"x^x", 1000, Kind::Overflow},
        {"x*10", 1e308, Kind::Overflow},
        // an underflow to zero is a number
        {"exp(-x^2)", 100, Kind::Number},  {"exp(x)", 709, Kind::Number},      {"1/x", 1e-300, Kind::Number},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formula(c.text).at(c.x).kind, c.kind) << c.text << " at " << c.x;
}

TEST(Formula, KeepsTheCallersFloatingPointFlags)
{
    const Formula f = formula("1/x");
    std::feclearexcept(FE_ALL_EXCEPT);
    // The flag is raised before the call, so at() must not read an already raised flag as a
    // failure of f.
    std::feraiseexcept(FE_INVALID);
    EXPECT_EQ(f.at(2).kind, Kind::Number);  // the caller's flag is no failure of f
    // The caller's flag is still set after at() returns.
    EXPECT_TRUE(std::fetestexcept(FE_INVALID));
    EXPECT_EQ(f.at(0).kind, Kind::Undefined);
    // The division by zero inside at(0) is reported as Undefined without leaving FE_DIVBYZERO
    // raised for the caller.
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO));
    // Clears the flags so that later tests start without them.
    std::feclearexcept(FE_ALL_EXCEPT);
}

TEST(Formula, CopiesEvaluateOnTheirOwn)
{
    // The parser refers to its own x: a copy must not reach into the
    // original, which is gone here.
    std::optional<Formula> original = formula("x^2+1");
    const Formula copy = *original;
    Formula assigned = formula("0");
    // Assigning over a formula that already holds other text must also evaluate on its own
    // afterwards.
    assigned = copy;
    // Destroying the original before the copies are evaluated shows whether a copy still refers to
    // the original's x.
    original.reset();
    EXPECT_EQ(copy.text(), "x^2+1");
    EXPECT_EQ(copy.at(3).value, 10);
    EXPECT_EQ(assigned.at(2).value, 5);
    EXPECT_EQ(copy.at(3).value, 10);
}

TEST(FormulaValues, GeneralTextsAtTheNodesAsComputeReadsThem)
{
    const Formula square = formula("x^2");
    // A blank text stays blank, surrounding spaces are trimmed, and both "." and "," read as the
    // decimal mark; values come back with a comma.
    const FormulaValues values = formulaValues(square, {"-1", "0.5", "", "1E-5", " 3 ", "0,1"});
    ASSERT_TRUE(values.texts) << values.message;
    // 0,1 is rounded to double before f, as the test functions take it.
    EXPECT_EQ(*values.texts, (std::vector<std::string>{"1", "0,25", "", "1E-10", "9", "0,01"}));

    // Nodes are numbered from 1 in the message, so "0,0" is node 2, and x is quoted with a comma.
    EXPECT_EQ(formulaValues(formula("1/x"), {"-1", "0,0", "1"}).message, "f(x) не определена в точке x = 0 (узел 2).");
    EXPECT_EQ(formulaValues(formula("exp(x)"), {"1", "2", "1000,5"}).message,
              "f(x) не вычисляется в точке x = 1000,5 (узел 3): число выходит за пределы представимых "
              "(переполнение).");
    // A text that is no number throws numtext::ConversionError instead of giving a message; the
    // inner catch checks its text, then rethrows it for EXPECT_THROW.
    EXPECT_THROW(
        {
            try {
                formulaValues(square, {"1", "1,5a"});
            } catch (const numtext::ConversionError& error) {
                EXPECT_STREQ(error.what(), "'1,5a' is not a valid floating point value");
                throw;
            }
        },
        numtext::ConversionError);
}

TEST(FormulaValues, RungesFunctionAgreesWithTestFunctionFive)
{
    // Function 5 forms 1/(1 + 25x²) in extended precision and rounds once;
    // the formula rounds at every step in double.  The two stay within two
    // units in the last place, so their 15-digit texts differ at most in
    // the last digit (at about 2 % of the nodes of larger grids).  On the
    // classic 11 equally spaced nodes they agree.
    const Formula runge = formula("1/(1+25*x^2)");
    for (const NodeSpacing spacing : {NodeSpacing::Uniform, NodeSpacing::Chebyshev}) {
        for (int n = 2; n <= 50; ++n) {
            // The grid request gives the ends, the node count as text, and the spacing.
            const GridGeneration grid = generateGrid({"-1", "1", std::to_string(n), spacing});
            ASSERT_TRUE(grid.table);
            for (const std::string& node : grid.table->abscissas) {
                const double x = static_cast<double>(numtext::readExtended(node));
                const double value = runge.at(x).value;
                const double expected = Formula5(x);
                // The values are positive doubles, whose bit patterns as integers are ordered like
                // the values, so the difference counts units in the last place between them.
                const auto ulps = std::bit_cast<std::int64_t>(value) - std::bit_cast<std::int64_t>(expected);
                EXPECT_LE(std::abs(ulps), 2) << n << " nodes, x = " << node;
            }
        }
    }
    const GridGeneration eleven = generateGrid({"-1", "1", "11", NodeSpacing::Uniform});
    const FormulaValues values = formulaValues(runge, eleven.table->abscissas);
    ASSERT_TRUE(values.texts);
    for (int i = 0; i < 11; ++i) {
        const double x = static_cast<double>(numtext::readExtended(eleven.table->abscissas[i]));
        EXPECT_EQ((*values.texts)[i], numtext::generalText(Formula5(x))) << i;
    }
    // Node 1 of the eleven is x = -0,8: 1/(1 + 25·0,64) = 1/17 = 0,0588235294117647.
    EXPECT_EQ((*values.texts)[1], "0,0588235294117647");
}

}  // namespace
