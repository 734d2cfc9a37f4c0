// A function f(x) typed as a formula: read once, then evaluated at any
// number of points, in double.
//
// The formula is written as in the workbench's cells: numbers with the
// decimal comma (a point is read as a comma too), so function arguments are
// separated by ";", as in min(x;1).  It holds x, the constants pi and e,
// + - * / ^ (^ binds from the right and before a sign: -x^2 = -(x^2),
// 2^3^2 = 2^9), parentheses and the functions
//   sin cos tan tg cot ctg asin arcsin acos arccos atan arctg arcctg
//   sinh sh cosh ch tanh th exp ln lg log10 log2 sqrt abs sign sgn min max
// (min and max take any number of arguments).  Letters may be capitals.
// A formula that cannot be read gets a message naming the place and the
// reason.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabulon {

// Longer formulas are refused; the bound keeps reading and evaluation cheap
// whatever is pasted.
inline constexpr std::size_t kMaxFormulaLength = 1000;  // characters

struct FormulaReading;
FormulaReading readFormula(std::string_view text);

// f at one point: a finite number, or why there is none.
struct FormulaValue {
    enum class Kind {
        Number,
        Undefined,  // a division by zero or an argument outside a function's domain
        Overflow,   // a result or an intermediate one beyond the double range
    };
    Kind kind = Kind::Number;
    double value = 0;  // when kind is Number
};

class Formula {
public:
    Formula(const Formula& other);
    Formula& operator=(const Formula& other);
    Formula(Formula&&) noexcept;
    Formula& operator=(Formula&&) noexcept;
    ~Formula();

    // The formula as typed.
    const std::string& text() const { return text_; }

    // f(x), computed in double.  Where any step divides by zero, leaves a
    // function's domain or overflows, there is no number, even when later
    // steps would hide it (1/(1/x) at 0, atan(1/x) at 0).
    FormulaValue at(double x) const;

private:
    struct Parser;
    Formula(std::string text, std::unique_ptr<Parser> parser);
    friend FormulaReading readFormula(std::string_view text);

    std::string text_;
    std::unique_ptr<Parser> parser_;
};

// A formula, or the message that says where and why it cannot be read.
struct FormulaReading {
    std::optional<Formula> formula;
    std::string message;
};

// The value row a formula gives a node table: for each abscissa text (as
// typed or generated), f at the node's value (the text read as Compute
// reads it, rounded to double), as the general number text; an empty
// abscissa gives an empty value.  An abscissa that is not a number throws
// ConversionError, as typing it does; a node where f gives no number
// refuses the table with a message naming the node.
struct FormulaValues {
    std::optional<std::vector<std::string>> texts;
    std::string message;
};

FormulaValues formulaValues(const Formula& formula, const std::vector<std::string>& abscissas);

}  // namespace tabulon
