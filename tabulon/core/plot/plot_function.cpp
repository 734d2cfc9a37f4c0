/*
 * Wraps the plotted f as either a test-function number or a shared formula, and sends evaluation,
 * pole queries and the legend name to whichever is set, with the formula taking precedence. A
 * formula's results that are not numbers become NaN. Its poles come from a sorted list that
 * withPolesAmong attaches to a copy sharing the same formula; until then poles() reports none for
 * it.
 */
#include "core/plot/plot_function.h"

#include "core/functions/formula.h"
#include "core/functions/pole_search.h"
#include "core/plot/plot_sampling.h"
#include "core/plot/plot_texts.h"

#include <algorithm>
#include <limits>

namespace tabulon::plot {


// Any number outside 1..5 becomes 0, so present() is false and there is no f.
PlotFunction::PlotFunction(int testFunction) : m_test(testFunction >= 1 && testFunction <= 5 ? testFunction : 0) {}

PlotFunction::PlotFunction(std::shared_ptr<const Formula> formula) : m_formula(std::move(formula)) {}

double PlotFunction::operator()(double x) const
{
    if (m_formula) {
        const FormulaValue v = m_formula->at(x);
        return v.kind == FormulaValue::Kind::Number ? v.value : std::numeric_limits<double>::quiet_NaN();
    }
    return functionOrNan(m_test, x);
}

PolesInInterval PlotFunction::poles(double from, double to, IntervalEnds ends) const
{
    if (!m_formula)
        return polesIn(m_test, from, to, ends);
    // The negated comparison also rejects a NaN bound.
    if (!m_foundPoles || !(from <= to))
        return {};
    const std::vector<double>& all = *m_foundPoles;
    // Included counts a pole lying exactly on from or to, Excluded skips it: with poles {0, 1},
    // [0; 1] gives two when included and none when excluded.
    const auto first = ends == IntervalEnds::Included ? std::lower_bound(all.begin(), all.end(), from)
                                                      : std::upper_bound(all.begin(), all.end(), from);
    const auto last = ends == IntervalEnds::Included ? std::upper_bound(first, all.end(), to)
                                                     : std::lower_bound(first, all.end(), to);
    const auto count = last - first;
    if (count <= 0)
        return {};
    // Two or more poles are reported as 2, located at the first of them.
    return {count == 1 ? 1 : 2, *first};
}

PlotFunction PlotFunction::withPolesAmong(std::span<const double> x, std::span<const double> fx) const
{
    if (!m_formula)
        return *this;
    PlotFunction out = *this;
    out.m_foundPoles = std::make_shared<const std::vector<double>>(
        polesAmongSamples([this](double t) { return (*this)(t); }, x, fx));
    return out;
}

std::string PlotFunction::name() const
{
    if (m_formula)
        return plot_texts::kTypedFunction + m_formula->text();
    return m_test != 0 ? plot_texts::tr(plot_texts::kFunctions.at(static_cast<std::size_t>(m_test - 1))) : std::string();
}

}  // namespace tabulon::plot
