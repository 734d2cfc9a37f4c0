/*
 * Rebuilds the polynomial on the screen in exact fractions. solutionInput collects the node texts,
 * the memo's line, the selected form and the coefficients that form stores, and addPointValue and
 * addEstimate add the point and the estimate when the caller has them. solve reads every text as
 * an exact decimal and rejects coinciding nodes. It then computes the divided differences, the
 * powers of x and the data of the selected form, and grades each window coefficient against its
 * exact counterpart. Failures come back as translated messages; only SolutionTooLarge is caught as
 * an exception, and exactPolynomialLine reuses solve for a one-line export.
 */
#include "core/solution/solution.h"

#include "core/forms/polynomial_line.h"
#include "core/solution/exact_text.h"
#include "core/solution/solution_texts.h"
#include "core/workbench/messages.h"
#include "core/workbench/value_at_point.h"

#include <errors/errors.h>
#include <numtext/numtext.h>
#include <text/fill.h>

#include <algorithm>

namespace tabulon::solution {

namespace {

// At most this many characters of a cell are quoted in a message.
constexpr std::size_t kQuotedCharacters = 40;

std::string quoted(const std::string& text)
{
    // Counts UTF-8 characters, not bytes: continuation bytes (10xxxxxx) are taken together with
    // their lead byte, so a Cyrillic letter is never cut in half.
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < kQuotedCharacters; ++characters) {
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
            ++n;
        out += text.substr(i, n);
        i += n;
    }
    // Byte lengths differ only when the loop stopped early. For 45 two-byte letters (90 bytes), 40
    // letters (80 bytes) are kept and "…" is appended.
    return out.size() < text.size() ? out + "…" : out;
}

SelectedForm formOf(const WorkbenchState& state)
{
    // PowersMode is tested before NewtonMode, so powers wins if both are set; with neither set the
    // form is Lagrange.
    if (state.PowersMode)
        return SelectedForm::Powers;
    if (state.NewtonMode)
        return SelectedForm::Newton;
    return SelectedForm::Lagrange;
}

std::vector<StoredCoefficient> windowCoefficients(const WorkbenchState& state, SelectedForm form)
{
    const int n = state.PointCount;
    std::vector<StoredCoefficient> stored;
    switch (form) {
    case SelectedForm::Powers:
        for (int k = 0; k < n; ++k)
            stored.push_back({state.PowNum[k], state.PowDen[k]});
        break;
    case SelectedForm::Newton:
        // The Newton form's first coefficient is y_0 taken from the difference table with
        // denominator 1, so it is compared as a decimal. The differences that follow sit one place
        // back in CoefNum/CoefDen.
        stored.push_back({state.DiffTable[0][1], 1});
        for (int k = 1; k < n; ++k)
            stored.push_back({state.CoefNum[k - 1], state.CoefDen[k - 1]});
        break;
    case SelectedForm::Lagrange:
    case SelectedForm::None:
        for (int i = 0; i < n; ++i)
            stored.push_back({state.CoefNum[i], state.CoefDen[i]});
        break;
    }
    return stored;
}

// The window's coefficient as the exact number it shows: a fraction of two
// whole numbers, or the decimal of its general number text.
std::optional<mpq_class> shownValue(const StoredCoefficient& c)
{
    // A zero numerator means the coefficient is absent, whatever den holds, including the default
    // 0.
    if (c.num == 0)
        return mpq_class(0);
    // A double converts to mpq_class exactly, so 1/3 stored as 1.0 and 3.0 gives exactly 1/3.
    if (c.den != 1)
        return mpq_class(c.num) / mpq_class(c.den);
    // A decimal is re-read from its general number text, so it counts as the number the window
    // prints, not as the binary double. This can be empty if that text does not read as a decimal.
    return exactValueOf(numtext::generalText(c.num));
}

Agreement agreementOf(const StoredCoefficient& shown, const mpq_class& exact)
{
    const auto value = shownValue(shown);
    if (value && *value == exact)
        return Agreement::Exact;
    // Rounded means the window's decimal prints the same as the exact value's general text. For
    // example, exact 1/3 shown as 0.333333333333333 is Rounded, not Different.
    if (shown.den == 1 && shown.num != 0 && numtext::generalText(shown.num) == generalTextOf(exact))
        return Agreement::Rounded;
    return Agreement::Different;
}

Rationals formCoefficients(const ExactSolution& s, SelectedForm form)
{
    switch (form) {
    case SelectedForm::Powers:
        // Dereferences cramer, which solve fills only for the powers form. The Lagrange branch
        // below likewise relies on solve having set lagrange.
        return s.cramer->coefficients;
    case SelectedForm::Newton: {
        Rationals c;
        for (const Rationals& order : s.differences)
            c.push_back(order.front());
        return c;
    }
    case SelectedForm::Lagrange:
    case SelectedForm::None:
        break;
    }
    return s.lagrange->weights;
}

// The node texts as decimals, or the message naming the first that is not one.
std::optional<std::string> readTexts(const std::vector<std::string>& cells, std::vector<DecimalText>& decimals,
                                     Rationals& values)
{
    for (const std::string& text : cells) {
        const auto decimal = readDecimalText(text);
        if (!decimal)
            return platform::fill(texts::tr(texts::kNotADecimal), {quoted(text)});
        decimals.push_back(*decimal);
        values.push_back(exactValue(*decimal));
    }
    return std::nullopt;
}

std::optional<std::string> coincidingNode(const SolutionInput& input, const Rationals& x)
{
    // Compares exact values, not texts, so "0,5" and "0,50" coincide; the message quotes the later
    // cell j.
    for (std::size_t i = 0; i < x.size(); ++i)
        for (std::size_t j = i + 1; j < x.size(); ++j)
            if (x[i] == x[j])
                return platform::fill(texts::tr(texts::kEqualNodes), {quoted(input.xTexts[j])});
    return std::nullopt;
}

}  // namespace

SolutionInput solutionInput(const WorkbenchState& state, const TextGrid& nodes,
                            const std::vector<std::string>& memoLines)
{
    platform::invariant(state.PolynomialShown, "the solution is made for the polynomial on the screen");
    SolutionInput input;
    input.form = formOf(state);
    // Without a chosen test function the index is 0, which makes the y texts come from the table
    // below.
    input.formulaIndex = state.testFunctionChosen() ? state.FormulaIndex : 0;
    const int n = state.PointCount;
    for (int i = 0; i < n; ++i) {
        input.xTexts.push_back(nodes.cell(i + 1, 0));
        // The Newton form has written the values' general number texts into
        // the table in its sorted order; the other forms leave f's values
        // in their display form there.
        if (input.formulaIndex != 0 && input.form != SelectedForm::Newton)
            input.yTexts.push_back(numtext::generalText(static_cast<double>(state.valuesOf(state.FormulaIndex)[i])));
        else
            input.yTexts.push_back(nodes.cell(i + 1, 1));
    }
    input.windowText = tabulon::polynomialLine(memoLines);
    input.windowCoefficients = windowCoefficients(state, input.form);
    input.windowUniformGrid = input.form == SelectedForm::Newton && !state.NonUniformGrid;
    return input;
}

void addPointValue(SolutionInput& input, const std::string& point, const std::string& line)
{
    // The heading depends on the node count and the point. A line that does not start with it
    // leaves both point and windowValue unset, so the two are always set together.
    const std::string heading = valueHeading(static_cast<int>(input.xTexts.size()), point);
    if (!line.starts_with(heading))
        return;
    input.point = point;
    input.windowValue = line.substr(heading.size());
}

void addEstimate(SolutionInput& input, const std::string& caption)
{
    const std::string prefix = messages::kErrorPrefix;
    // A caption without the error prefix leaves estimate unset.
    if (caption.starts_with(prefix))
        input.estimate = caption.substr(prefix.size());
}

SolveOutcome solve(const SolutionInput& input)
{
    platform::invariant(!input.xTexts.empty() && input.xTexts.size() == input.yTexts.size(),
                        "a solution has nodes, each with its value");
    ExactSolution s;
    // Order of checks: x texts, then y texts, then coinciding x. A bad x text is reported even if
    // a y text is bad too.
    if (auto message = readTexts(input.xTexts, s.xTexts, s.x))
        return {std::nullopt, *message};
    if (auto message = readTexts(input.yTexts, s.yTexts, s.y))
        return {std::nullopt, *message};
    if (auto message = coincidingNode(input, s.x))
        return {std::nullopt, *message};
    // Any exact step may throw SolutionTooLarge when fractions grow too long; it becomes the
    // kTooLarge message.
    try {
        s.differences = dividedDifferences(s.x, s.y);
        // The Newton coefficients are always computed, because the powers of x are derived from
        // them for every form.
        Rationals newton;
        for (const Rationals& order : s.differences)
            newton.push_back(order.front());
        s.powers = newtonToPowers(s.x, newton);
        if (input.form == SelectedForm::Powers)
            s.cramer = cramerSolution(s.x, s.y);
        else if (input.form != SelectedForm::Newton)
            s.lagrange = lagrangeBasis(s.x, s.y);
        s.formCoefficients = formCoefficients(s, input.form);
        if (input.point) {
            // A point text that does not read as a decimal is not an error: point and valueAtPoint
            // simply stay empty.
            if (const auto point = readDecimalText(*input.point)) {
                s.point = point;
                s.valueAtPoint = polynomialValue(s.powers, exactValue(*point));
            }
        }
    } catch (const SolutionTooLarge&) {
        return {std::nullopt, texts::tr(texts::kTooLarge)};
    }
    // Grades only as many coefficients as both lists hold.
    const std::size_t shown = std::min(input.windowCoefficients.size(), s.formCoefficients.size());
    for (std::size_t k = 0; k < shown; ++k)
        s.agreement.push_back(agreementOf(input.windowCoefficients[k], s.formCoefficients[k]));
    return {std::move(s), {}};
}

LineOutcome exactPolynomialLine(const SolutionInput& input, PolynomialSyntax syntax)
{
    const SolveOutcome solved = solve(input);
    if (!solved.solution)
        return {std::nullopt, solved.message};
    return {polynomialInSyntax(solved.solution->powers, syntax), {}};
}

}  // namespace tabulon::solution
