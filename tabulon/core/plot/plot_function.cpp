#include "core/plot/plot_function.h"

#include "core/functions/formula.h"
#include "core/plot/plot_sampling.h"
#include "core/plot/plot_texts.h"

#include <limits>

namespace tabulon::plot {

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
    return m_formula ? PolesInInterval{} : polesIn(m_test, from, to, ends);
}

std::string PlotFunction::name() const
{
    if (m_formula)
        return plot_texts::kTypedFunction + m_formula->text();
    return m_test != 0 ? plot_texts::kFunctions.at(static_cast<std::size_t>(m_test - 1)) : std::string();
}

}  // namespace tabulon::plot
