// Typed formulas f(x), two ways.
//
// Any bytes as a formula: reading ends with a formula or a message, never
// both; a message is valid UTF-8, names a position within the text (or just
// after it) and quotes at most 40 characters of it; a formula evaluates to
// the same result twice and in a copy, and its numbers are finite.
//
// A formula made from an expression tree and printed as a person might type
// it (blanks anywhere, capitals, a comma or a point in numbers, a sign after
// an operator): it must read, and at x it must give what the tree gives when
// computed step by step in double, bit for bit, or fail where a step of the
// tree divides by zero, leaves a domain or overflows.  This checks the
// precedence and associativity, the reading of numbers and the functions'
// names.
#include "check.h"

#include "core/functions/formula.h"

#include <numtext/numtext.h>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using tabulon::Formula;
using tabulon::FormulaValue;
using Kind = FormulaValue::Kind;

// ---- any bytes ----

bool validUtf8(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        std::size_t size = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                         : lead >= 0xF0 && lead <= 0xF4   ? 4
                                                                          : 0;
        if (size == 0 || at + size > text.size())
            return false;
        for (std::size_t k = 1; k < size; ++k)
            if ((static_cast<unsigned char>(text[at + k]) & 0xC0) != 0x80)
                return false;
        at += size;
    }
    return true;
}

std::string hex(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

void checkSameResult(const FormulaValue& a, const FormulaValue& b, const std::string& what)
{
    FUZZ_CHECK(a.kind == b.kind, what);
    if (a.kind == Kind::Number)
        FUZZ_CHECK(std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value),
                   what + ": " + hex(a.value) + " and " + hex(b.value));
}

void anyBytes(const std::string& text, const std::vector<double>& points)
{
    const tabulon::FormulaReading reading = tabulon::readFormula(text);
    FUZZ_CHECK(reading.formula.has_value() == reading.message.empty(), reading.message);
    if (!reading.formula) {
        const std::string& message = reading.message;
        FUZZ_CHECK(validUtf8(message), "the message is not UTF-8");
        const std::string head = "Ошибка в формуле f(x) в позиции ";
        if (message.rfind(head, 0) == 0) {
            const std::size_t position = std::stoul(message.substr(head.size()));
            FUZZ_CHECK(position >= 1 && position <= numtext::charCount(text) + 1, message);
            const std::size_t open = message.find("Это место: «");
            FUZZ_CHECK(open != std::string::npos && message.ends_with("»."), message);
            const std::string quote = message.substr(open + std::string("Это место: «").size());
            // 40 characters, an ellipsis on each side, the closing "»."
            FUZZ_CHECK(numtext::charCount(quote) <= 40 + 2 + 2, message);
        } else {
            FUZZ_CHECK(message == "Введите формулу f(x)." || message.rfind("Формула f(x) слишком длинная", 0) == 0,
                       message);
        }
        return;
    }
    FUZZ_CHECK(numtext::charCount(text) <= tabulon::kMaxFormulaLength, "a formula beyond the limit was read");
    const Formula copy = *reading.formula;
    for (const double x : points) {
        const FormulaValue value = reading.formula->at(x);
        if (value.kind == Kind::Number)
            FUZZ_CHECK(std::isfinite(value.value), "a number that is not finite");
        checkSameResult(value, reading.formula->at(x), "evaluated twice at " + hex(x));
        checkSameResult(value, copy.at(x), "the copy at " + hex(x));
    }
}

// ---- a tree, printed and computed ----

struct Node {
    enum class Type { X, Constant, Number, Negate, Binary, Call } type;
    std::string name;  // constant, operator or function
    double number = 0;
    std::vector<std::unique_ptr<Node>> children;
};

struct Function {
    const char* name;
    double (*apply)(double);
};

const Function kFunctions[] = {
    {"sin", [](double v) { return std::sin(v); }},    {"cos", [](double v) { return std::cos(v); }},
    {"tg", [](double v) { return std::tan(v); }},     {"ctg", [](double v) { return 1 / std::tan(v); }},
    {"exp", [](double v) { return std::exp(v); }},    {"ln", [](double v) { return std::log(v); }},
    {"lg", [](double v) { return std::log10(v); }},   {"sqrt", [](double v) { return std::sqrt(v); }},
    {"abs", [](double v) { return std::fabs(v); }},   {"arctg", [](double v) { return std::atan(v); }},
    {"arcsin", [](double v) { return std::asin(v); }}, {"sh", [](double v) { return std::sinh(v); }},
};

std::unique_ptr<Node> makeTree(FuzzedDataProvider& in, int depth)
{
    auto node = std::make_unique<Node>();
    const int choice = depth >= 6 || in.remaining_bytes() == 0 ? in.ConsumeIntegralInRange(0, 2)
                                                                : in.ConsumeIntegralInRange(0, 8);
    switch (choice) {
    case 0:
        node->type = Node::Type::X;
        break;
    case 1:
        node->type = Node::Type::Number;
        node->number = in.ConsumeBool() ? in.ConsumeIntegralInRange(0, 12)
                                        : std::fabs(in.ConsumeFloatingPoint<double>());
        if (!std::isfinite(node->number))
            node->number = 0.5;
        break;
    case 2:
        node->type = Node::Type::Constant;
        node->name = in.ConsumeBool() ? "pi" : "e";
        break;
    case 3:
        node->type = Node::Type::Negate;
        node->children.push_back(makeTree(in, depth + 1));
        break;
    case 4: case 5: case 6:
        node->type = Node::Type::Binary;
        node->name = std::string(1, "+-*/^"[in.ConsumeIntegralInRange(0, 4)]);
        node->children.push_back(makeTree(in, depth + 1));
        node->children.push_back(makeTree(in, depth + 1));
        break;
    default:
        node->type = Node::Type::Call;
        if (in.ConsumeIntegralInRange(0, 5) == 0) {
            node->name = in.ConsumeBool() ? "min" : "max";
            const int arguments = in.ConsumeIntegralInRange(1, 4);
            for (int k = 0; k < arguments; ++k)
                node->children.push_back(makeTree(in, depth + 1));
        } else {
            node->name = kFunctions[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kFunctions) - 1)].name;
            node->children.push_back(makeTree(in, depth + 1));
        }
        break;
    }
    return node;
}

double compute(const Node& node, double x)
{
    switch (node.type) {
    case Node::Type::X: return x;
    case Node::Type::Number: return node.number;
    case Node::Type::Constant: return node.name == "pi" ? std::numbers::pi : std::numbers::e;
    case Node::Type::Negate: return -compute(*node.children[0], x);
    case Node::Type::Binary: {
        const double a = compute(*node.children[0], x);
        const double b = compute(*node.children[1], x);
        switch (node.name[0]) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        default: return std::pow(a, b);
        }
    }
    case Node::Type::Call: {
        std::vector<double> arguments;
        for (const auto& child : node.children)
            arguments.push_back(compute(*child, x));
        if (node.name == "min")
            return *std::min_element(arguments.begin(), arguments.end());
        if (node.name == "max")
            return *std::max_element(arguments.begin(), arguments.end());
        for (const Function& f : kFunctions)
            if (node.name == f.name)
                return f.apply(arguments[0]);
        break;
    }
    }
    FUZZ_CHECK(false, "a node of no type");
    return 0;
}

// How tightly a printed node binds: 1 + -, 2 * /, 3 a sign, 4 ^, 5 a name,
// a number or a call.
int binding(const Node& node)
{
    switch (node.type) {
    case Node::Type::Negate: return 3;
    case Node::Type::Binary: return node.name == "+" || node.name == "-" ? 1 : node.name == "^" ? 4 : 2;
    default: return 5;
    }
}

// The tree as a person might type it, with brackets only where needed.
class Printer {
public:
    explicit Printer(FuzzedDataProvider& in) : in_(in) {}

    std::string print(const Node& node)
    {
        switch (node.type) {
        case Node::Type::X: return blanks() + name("x") + blanks();
        case Node::Type::Constant: return blanks() + name(node.name) + blanks();
        case Node::Type::Number: return blanks() + number(node.number) + blanks();
        case Node::Type::Negate: {
            // "--x" is not read: a sign after a sign takes brackets.
            const Node& child = *node.children[0];
            return blanks() + "-" + (binding(child) <= 3 ? bracketed(child) : print(child));
        }
        case Node::Type::Binary: {
            const Node& left = *node.children[0];
            const Node& right = *node.children[1];
            const int own = binding(node);
            // ^ binds from the right; the others from the left, and a right
            // operand of the same level keeps its brackets (the sums of
            // doubles depend on the order).  A sign may follow an operator.
            const bool leftBare = node.name == "^" ? binding(left) > 4 : binding(left) >= own;
            const bool rightBare = right.type == Node::Type::Negate || (node.name == "^" ? binding(right) >= 4
                                                                                          : binding(right) > own);
            return (leftBare ? print(left) : bracketed(left)) + node.name
                   + (rightBare ? print(right) : bracketed(right));
        }
        case Node::Type::Call: {
            std::string text = blanks() + name(node.name) + (in_.ConsumeBool() ? "" : " ") + "(";
            for (std::size_t k = 0; k < node.children.size(); ++k)
                text += (k > 0 ? ";" : "") + print(*node.children[k]);
            return text + ")" + blanks();
        }
        }
        return {};
    }

private:
    std::string bracketed(const Node& node) { return blanks() + "(" + print(node) + ")" + blanks(); }
    std::string blanks() { return in_.ConsumeIntegralInRange(0, 7) == 0 ? " " : ""; }

    std::string name(std::string text)
    {
        if (in_.ConsumeIntegralInRange(0, 3) == 0)
            for (char& c : text)
                c = static_cast<char>(c - 'a' + 'A');
        return text;
    }

    std::string number(double value)
    {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", value);
        std::string typed = text;
        if (const auto point = typed.find('.'); point != std::string::npos && in_.ConsumeBool())
            typed[point] = ',';
        return typed;
    }

    FuzzedDataProvider& in_;
};

void printedTree(FuzzedDataProvider& in)
{
    const std::unique_ptr<Node> tree = makeTree(in, 0);
    const double x = in.ConsumeBool() ? in.ConsumeIntegralInRange(-20, 20) / 4.0 : in.ConsumeFloatingPoint<double>();
    Printer printer(in);
    const std::string text = printer.print(*tree);
    const tabulon::FormulaReading reading = tabulon::readFormula(text);
    if (numtext::charCount(text) > tabulon::kMaxFormulaLength) {
        FUZZ_CHECK(!reading.formula, text);
        return;
    }
    FUZZ_CHECK(reading.formula, text + "\n  " + reading.message);

    std::feclearexcept(FE_ALL_EXCEPT);
    const double expected = compute(*tree, x);
    const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    const FormulaValue value = reading.formula->at(x);
    const std::string what = text + " at x = " + hex(x);
    if (raised & FE_OVERFLOW)
        FUZZ_CHECK(value.kind == Kind::Overflow, what);
    else if (raised || std::isnan(expected))
        FUZZ_CHECK(value.kind == Kind::Undefined, what);
    else if (std::isinf(expected))
        FUZZ_CHECK(value.kind == Kind::Overflow, what);
    else
        checkSameResult(value, {Kind::Number, expected}, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        printedTree(in);
    } else {
        std::vector<double> points{0, 1, -1.5, 1e-3, 1e300};
        points.push_back(in.ConsumeFloatingPoint<double>());
        anyBytes(in.ConsumeRemainingBytesAsString(), points);
    }
    return 0;
}
