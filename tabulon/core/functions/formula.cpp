#include "core/functions/formula.h"

#include "core/functions/formula_texts.h"

#include <numtext/numtext.h>
#include <text/fill.h>

#include <muParser.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numbers>

namespace tabulon {

namespace {

using namespace formulatexts;
using platform::fill;

// ---- the language ----

struct NamedFunction {
    const char* name;
    mu::fun_type1 function;
};

// Both the usual names and those of Russian textbooks (tg, ctg, arctg, lg,
// sh, ch, th, sgn).  "log" is left out on purpose: it means ln to some
// readers and lg to others.
const NamedFunction kFunctions[] = {
    {"sin", [](double v) { return std::sin(v); }},
    {"cos", [](double v) { return std::cos(v); }},
    {"tan", [](double v) { return std::tan(v); }},
    {"tg", [](double v) { return std::tan(v); }},
    {"cot", [](double v) { return 1 / std::tan(v); }},
    {"ctg", [](double v) { return 1 / std::tan(v); }},
    {"asin", [](double v) { return std::asin(v); }},
    {"arcsin", [](double v) { return std::asin(v); }},
    {"acos", [](double v) { return std::acos(v); }},
    {"arccos", [](double v) { return std::acos(v); }},
    {"atan", [](double v) { return std::atan(v); }},
    {"arctg", [](double v) { return std::atan(v); }},
    {"arcctg", [](double v) { return std::numbers::pi / 2 - std::atan(v); }},
    {"sinh", [](double v) { return std::sinh(v); }},
    {"sh", [](double v) { return std::sinh(v); }},
    {"cosh", [](double v) { return std::cosh(v); }},
    {"ch", [](double v) { return std::cosh(v); }},
    {"tanh", [](double v) { return std::tanh(v); }},
    {"th", [](double v) { return std::tanh(v); }},
    {"exp", [](double v) { return std::exp(v); }},
    {"ln", [](double v) { return std::log(v); }},
    {"lg", [](double v) { return std::log10(v); }},
    {"log10", [](double v) { return std::log10(v); }},
    {"log2", [](double v) { return std::log2(v); }},
    {"sqrt", [](double v) { return std::sqrt(v); }},
    {"abs", [](double v) { return std::fabs(v); }},
    {"sign", [](double v) { return static_cast<double>((v > 0) - (v < 0)); }},
    {"sgn", [](double v) { return static_cast<double>((v > 0) - (v < 0)); }},
};

double smallest(const double* values, int count) { return *std::min_element(values, values + count); }
double largest(const double* values, int count) { return *std::max_element(values, values + count); }

bool isFunctionName(std::string_view name)
{
    return name == "min" || name == "max"
           || std::any_of(std::begin(kFunctions), std::end(kFunctions),
                          [&](const NamedFunction& f) { return name == f.name; });
}

bool isNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The signs a formula may hold besides letters, digits and blanks.
bool isFormulaSign(char c)
{
    return std::string_view("+-*/^();,._").find(c) != std::string_view::npos;
}

// ---- characters of the typed text ----

// One character of the typed text (UTF-8): its bytes and its code point; a
// byte that starts no well-formed character is a character of its own.
struct TypedChar {
    std::size_t offset = 0;
    std::size_t size = 1;
    char32_t code = 0;
    bool valid = false;
};

TypedChar decodeAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80)
        return {at, 1, lead, true};
    std::size_t size = 0;
    char32_t code = 0;
    unsigned char low = 0x80;  // the range of the second byte (no overlong forms, no surrogates)
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        code = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        code = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {at, 1, 0, false};
    }
    for (std::size_t k = 1; k < size; ++k) {
        if (at + k >= text.size())
            return {at, 1, 0, false};
        const unsigned char next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return {at, 1, 0, false};
        code = (code << 6) | (next & 0x3Fu);
    }
    return {at, size, code, true};
}

bool isControl(const TypedChar& c) { return !c.valid || c.code < 0x20 || (c.code >= 0x7F && c.code < 0xA0); }

// The characters of `text`, at most limit + 1 of them.
std::vector<TypedChar> typedChars(std::string_view text, std::size_t limit)
{
    std::vector<TypedChar> chars;
    for (std::size_t at = 0; at < text.size() && chars.size() <= limit; at += chars.back().size)
        chars.push_back(decodeAt(text, at));
    return chars;
}

// A character as a message may show it: a control character or a broken
// byte as U+FFFD, a tab as a blank.
std::string shown(std::string_view text, const TypedChar& c)
{
    if (c.valid && c.code == '\t')
        return " ";
    if (isControl(c))
        return "\uFFFD";
    return std::string(text.substr(c.offset, c.size));
}

// At most this many characters of the formula are quoted, this many of them
// before the place of the error.
constexpr std::size_t kQuotedChars = 40;
constexpr std::size_t kQuotedBefore = 15;
constexpr std::size_t kQuotedName = 20;

// The formula around character `at` (0-based; the length means its end).
std::string excerpt(std::string_view text, const std::vector<TypedChar>& chars, std::size_t at)
{
    const std::size_t count = chars.size();
    std::size_t from = at > kQuotedBefore ? at - kQuotedBefore : 0;
    const std::size_t to = std::min(count, from + kQuotedChars);
    from = to > kQuotedChars ? std::min(from, to - kQuotedChars) : 0;
    std::string quote = from > 0 ? "…" : "";
    for (std::size_t k = from; k < to; ++k)
        quote += shown(text, chars[k]);
    if (to < count)
        quote += "…";
    return quote;
}

// ---- reading ----

// The text muParser reads, and where each of its characters was typed.
// Only ASCII gets there, so a typed character is one byte.  Capitals are
// made small, a point a comma, a tab a blank; blanks between a name and a
// bracket ("sin (x)") are left out, since muParser wants the bracket right
// after a function's name.
struct ParserText {
    std::string expression;
    std::vector<std::size_t> origin;  // origin[k]: the typed position of expression[k]; then the end

    explicit ParserText(std::string_view typed)
    {
        for (std::size_t k = 0; k < typed.size(); ++k) {
            char c = typed[k];
            if (c == ' ' || c == '\t') {
                const std::size_t next = typed.find_first_not_of(" \t", k);
                if (!expression.empty() && isNameChar(expression.back()) && next != std::string_view::npos
                    && typed[next] == '(') {
                    k = next - 1;
                    continue;
                }
                c = ' ';
            } else if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            } else if (c == '.') {
                c = ',';
            }
            expression += c;
            origin.push_back(k);
        }
        origin.push_back(typed.size());
    }
};

// The run of characters from `at` that `belongs` accepts.
template <typename Belongs>
std::size_t runEnd(std::string_view expression, std::size_t at, Belongs belongs)
{
    while (at < expression.size() && belongs(expression[at]))
        ++at;
    return at;
}

// A part of the typed formula quoted in a reason, shortened with "…".
std::string quotedPart(std::string_view text, std::size_t from, std::size_t to)
{
    if (to - from <= kQuotedName)
        return std::string(text.substr(from, to - from));
    return std::string(text.substr(from, kQuotedName)) + "…";
}

// Characters from..to of the expression as typed (a name or a number:
// nothing of it was left out).
std::string typedPart(std::string_view text, const ParserText& parsed, std::size_t from, std::size_t to)
{
    const std::size_t typedFrom = parsed.origin[from];
    return quotedPart(text, typedFrom, typedFrom + (to - from));
}

// The name or number that starts at `at`, as typed.
std::string tokenAt(std::string_view text, const ParserText& parsed, std::size_t at)
{
    const std::size_t end = runEnd(parsed.expression, at, [](char c) { return isNameChar(c) || c == ','; });
    return typedPart(text, parsed, at, std::max(end, at + 1));
}

// Why muParser refused the text, in the workbench's words.  `at` is the
// place of the error in the expression (or its end).
std::string reasonFor(const mu::ParserError& error, std::string_view text, const ParserText& parsed, std::size_t at)
{
    const std::string_view expression = parsed.expression;
    const char here = at < expression.size() ? expression[at] : '\0';
    const std::string sign(1, here);
    switch (error.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN:
    case mu::ecIDENTIFIER_TOO_LONG: {
        if (isDigit(here) || here == ',') {
            const std::string number = tokenAt(text, parsed, at);
            return number == "," || number == "." ? tr(kExtraComma) : fill(tr(kBadNumber), {number});
        }
        if (isNameChar(here)) {
            const std::size_t end = runEnd(expression, at, isNameChar);
            const std::string_view name = expression.substr(at, end - at);
            if (name == "log")
                return tr(kAmbiguousLog);
            const std::string typed = typedPart(text, parsed, at, end);
            return fill(isFunctionName(name) ? tr(kFunctionWithoutParen) : tr(kUnknownName), {typed});
        }
        return fill(tr(kSignOutOfPlace), {sign});
    }
    case mu::ecUNEXPECTED_OPERATOR:
        return fill(tr(kSignOutOfPlace), {sign});
    case mu::ecUNEXPECTED_EOF:
        return tr(kUnfinished);
    case mu::ecUNEXPECTED_ARG_SEP:
    case mu::ecUNEXPECTED_ARG:
        return tr(kSeparatorOutOfPlace);
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
    case mu::ecUNEXPECTED_FUN:
        if (here == ',')
            return tr(kExtraComma);
        return fill(tr(kMissingOperator), {tokenAt(text, parsed, at)});
    case mu::ecUNEXPECTED_PARENS: {
        if (here != '(') {
            const std::string_view before = expression.substr(0, at);
            const auto opened = std::count(before.begin(), before.end(), '(');
            const auto closed = std::count(before.begin(), before.end(), ')');
            return closed >= opened ? tr(kUnpairedParen) : tr(kEmptyBeforeParen);
        }
        // "x(2)": a name that is not a function, followed by a bracket.
        std::size_t nameFrom = at;
        while (nameFrom > 0 && isNameChar(expression[nameFrom - 1]))
            --nameFrom;
        if (nameFrom < at && !isDigit(expression[nameFrom]))
            return fill(tr(kNameWithoutParen), {typedPart(text, parsed, nameFrom, at)});
        return fill(tr(kMissingOperator), {"("});
    }
    case mu::ecMISSING_PARENS:
        return tr(kMissingClosingParen);
    case mu::ecTOO_MANY_PARAMS:
        return fill(tr(kTooManyArguments), {error.GetToken()});
    case mu::ecTOO_FEW_PARAMS:
        return fill(tr(kTooFewArguments), {error.GetToken()});
    case mu::ecINTERNAL_ERROR:
        // muParser's own check on a sign with nothing after it ("x^-").
        return at == expression.size() ? tr(kUnfinished) : tr(kMalformed);
    default:
        return tr(kMalformed);
    }
}

std::string errorMessage(std::string_view text, const std::vector<TypedChar>& chars, std::size_t at,
                         const std::string& reason)
{
    return fill(tr(kError), {std::to_string(at + 1), reason, excerpt(text, chars, at)});
}

// The first character of the typed text that a formula cannot hold, and why.
std::optional<std::string> foreignCharacter(std::string_view text, const std::vector<TypedChar>& chars)
{
    for (std::size_t k = 0; k < chars.size(); ++k) {
        const TypedChar& c = chars[k];
        if (c.valid && c.code < 0x80) {
            const char ascii = static_cast<char>(c.code);
            if (ascii == ' ' || ascii == '\t' || isNameChar(ascii) || (ascii >= 'A' && ascii <= 'Z')
                || isFormulaSign(ascii))
                continue;
        }
        std::string reason = tr(kControlSign);
        if (!isControl(c))
            reason = fill(c.code >= 0x400 && c.code <= 0x4FF ? tr(kCyrillicLetter) : tr(kUnusedSign), {shown(text, c)});
        return errorMessage(text, chars, k, reason);
    }
    return std::nullopt;
}

// The first ";" that is not inside the brackets of a function: muParser
// reads "x;1" as a list of two results and refuses "(x;1)".
std::optional<std::size_t> separatorOutsideFunction(std::string_view expression)
{
    std::vector<bool> functionBrackets;
    for (std::size_t k = 0; k < expression.size(); ++k) {
        const char c = expression[k];
        if (c == '(') {
            std::size_t name = k;
            while (name > 0 && expression[name - 1] == ' ')
                --name;
            const std::size_t end = name;
            while (name > 0 && isNameChar(expression[name - 1]))
                --name;
            functionBrackets.push_back(name < end && !isDigit(expression[name]));
        } else if (c == ')' && !functionBrackets.empty()) {
            functionBrackets.pop_back();
        } else if (c == ';' && (functionBrackets.empty() || !functionBrackets.back())) {
            return k;
        }
    }
    return std::nullopt;
}

// The place of muParser's error: within the text or at its end.  A sign
// after a sign ("--x") is reported just after it.
std::size_t errorPlace(const mu::ParserError& error, std::string_view expression)
{
    const int pos = error.GetPos();
    std::size_t at = pos < 0 ? expression.size() : std::min(static_cast<std::size_t>(pos), expression.size());
    const std::string& token = error.GetToken();
    if (error.GetCode() == mu::ecUNEXPECTED_OPERATOR && !token.empty() && at >= token.size()
        && expression.substr(at, token.size()) != token
        && expression.substr(at - token.size(), token.size()) == token)
        at -= token.size();
    if (error.GetCode() == mu::ecUNEXPECTED_ARG)
        at = separatorOutsideFunction(expression).value_or(at);
    return at;
}

}  // namespace

// ---- the parser ----

// muParser set up for the workbench: the decimal comma, ";" between
// arguments, no thousands separator; only + - * / ^ (no comparisons, no
// assignment to x, no conditions), the functions and constants above; the
// optimiser off, so that every step is computed at every point and a
// division by zero inside a constant part ("atan(1/0)") is seen there.
struct Formula::Parser {
    mu::Parser parser;
    double x = 0;

    explicit Parser(const std::string& expression)
    {
        parser.EnableBuiltInOprt(false);
        parser.EnableOptimizer(false);
        parser.ClearFun();
        parser.ClearConst();
        parser.ClearPostfixOprt();
        parser.DefineNameChars("0123456789_abcdefghijklmnopqrstuvwxyz");
        parser.DefineOprt("+", [](double a, double b) { return a + b; }, mu::prADD_SUB, mu::oaLEFT);
        parser.DefineOprt("-", [](double a, double b) { return a - b; }, mu::prADD_SUB, mu::oaLEFT);
        parser.DefineOprt("*", [](double a, double b) { return a * b; }, mu::prMUL_DIV, mu::oaLEFT);
        parser.DefineOprt("/", [](double a, double b) { return a / b; }, mu::prMUL_DIV, mu::oaLEFT);
        parser.DefineOprt("^", [](double a, double b) { return std::pow(a, b); }, mu::prPOW, mu::oaRIGHT);
        for (const NamedFunction& f : kFunctions)
            parser.DefineFun(f.name, f.function);
        parser.DefineFun("min", smallest);
        parser.DefineFun("max", largest);
        parser.DefineConst("pi", std::numbers::pi);
        parser.DefineConst("e", std::numbers::e);
        parser.DefineVar("x", &x);
        parser.SetDecSep(',');
        parser.SetArgSep(';');
        parser.SetThousandsSep(0);
        parser.SetExpr(expression);
        parser.Eval();  // muParser reads the text at the first evaluation
    }
};

Formula::Formula(std::string text, std::unique_ptr<Parser> parser) : text_(std::move(text)), parser_(std::move(parser))
{
}

// A copy reads the same text again: the parser refers to its own x.
Formula::Formula(const Formula& other)
    : text_(other.text_), parser_(std::make_unique<Parser>(ParserText(other.text_).expression))
{
}

Formula& Formula::operator=(const Formula& other)
{
    if (this != &other)
        *this = Formula(other);
    return *this;
}

Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;
Formula::~Formula() = default;

FormulaValue Formula::at(double x) const
{
    parser_->x = x;
    // The floating-point flags tell whether any step failed; the caller's
    // flags are kept.
    std::fexcept_t callerFlags;
    std::fegetexceptflag(&callerFlags, FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    const double value = parser_->parser.Eval();
    const int raised = std::fetestexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    std::fesetexceptflag(&callerFlags, FE_ALL_EXCEPT);

    // An overflow first: what follows it (inf - inf) is no fault of f.
    if (raised & FE_OVERFLOW)
        return {FormulaValue::Kind::Overflow, 0};
    if (raised || std::isnan(value))
        return {FormulaValue::Kind::Undefined, 0};
    if (std::isinf(value))
        return {FormulaValue::Kind::Overflow, 0};
    return {FormulaValue::Kind::Number, value};
}

FormulaReading readFormula(std::string_view text)
{
    const std::vector<TypedChar> chars = typedChars(text, kMaxFormulaLength);
    if (chars.size() > kMaxFormulaLength)
        return {std::nullopt, fill(tr(kTooLong), {std::to_string(numtext::charCount(text)), std::to_string(kMaxFormulaLength)})};
    if (std::all_of(chars.begin(), chars.end(), [](const TypedChar& c) { return c.code == ' ' || c.code == '\t'; }))
        return {std::nullopt, tr(kEmpty)};
    if (auto message = foreignCharacter(text, chars))
        return {std::nullopt, std::move(*message)};

    // Only ASCII is left: one character is one byte.
    const ParserText parsed(text);
    try {
        auto parser = std::make_unique<Formula::Parser>(parsed.expression);
        if (parser->parser.GetNumResults() != 1) {
            const std::size_t at = separatorOutsideFunction(parsed.expression).value_or(0);
            return {std::nullopt, errorMessage(text, chars, parsed.origin[at], tr(kSeparatorOutOfPlace))};
        }
        return {Formula(std::string(text), std::move(parser)), {}};
    } catch (const mu::ParserError& error) {
        const std::size_t at = errorPlace(error, parsed.expression);
        const std::string reason = reasonFor(error, text, parsed, at);
        return {std::nullopt, errorMessage(text, chars, parsed.origin[at], reason)};
    }
}

FormulaValues formulaValues(const Formula& formula, const std::vector<std::string>& abscissas)
{
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < abscissas.size(); ++i) {
        const std::string typed = numtext::firstDotToComma(abscissas[i]);
        if (typed.empty()) {
            texts.emplace_back();
            continue;
        }
        const long double node = numtext::readExtended(typed);
        const FormulaValue value = formula.at(static_cast<double>(node));
        if (value.kind != FormulaValue::Kind::Number) {
            const std::string pattern = tr(value.kind == FormulaValue::Kind::Overflow ? kOverflowAtNode : kUndefinedAtNode);
            return {std::nullopt, fill(pattern, {std::to_string(i + 1), numtext::generalText(node)})};
        }
        texts.push_back(numtext::generalText(value.value));
    }
    return {std::move(texts), {}};
}

}  // namespace tabulon
