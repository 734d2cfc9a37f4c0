/*
 * Wraps a GSL one-dimensional interpolation through the nodes, either a natural cubic spline or a
 * broken line, over nodes sorted by abscissa. The constructor leaves m_interp null on any unusable
 * input, and evaluation then gives NaN. The object owns the GSL state through Interp and frees it
 * in its destructor.
 */
#include "core/plot/piecewise.h"

#include <gsl/gsl_interp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tabulon::plot {

struct PiecewiseInterpolant::Interp {
    gsl_interp* interp;
};

PiecewiseInterpolant::PiecewiseInterpolant(Kind kind, std::vector<double> x, std::vector<double> y) : m_kind(kind)
{
    // Lengths that differ, or fewer than two nodes, leave the curve without an interpolation.
    if (x.size() != y.size() || x.size() < 2)
        return;
    // The nodes are sorted through an index order, so each y stays paired with its x.
    std::vector<std::size_t> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x[a] < x[b]; });
    for (std::size_t i : order) {
        m_x.push_back(x[i]);
        m_y.push_back(y[i]);
    }
    // GSL reports abscissas that do not increase strictly through its error
    // handler, which aborts: they are refused here first.
    for (std::size_t i = 0; i < m_x.size(); ++i)
        if (!std::isfinite(m_x[i]) || !std::isfinite(m_y[i]) || (i > 0 && !(m_x[i] > m_x[i - 1])))
            return;
    // A spline with fewer nodes than the GSL cubic type needs falls back to the broken line.
    const gsl_interp_type* type =
        kind == Kind::NaturalSpline && m_x.size() >= gsl_interp_type_min_size(gsl_interp_cspline) ? gsl_interp_cspline
                                                                                                  : gsl_interp_linear;
    gsl_interp* interp = gsl_interp_alloc(type, m_x.size());
    if (!interp)
        return;
    if (gsl_interp_init(interp, m_x.data(), m_y.data(), m_x.size()) != 0) {
        gsl_interp_free(interp);
        return;
    }
    m_interp = new Interp{interp};
}

PiecewiseInterpolant::~PiecewiseInterpolant()
{
    if (m_interp)
        gsl_interp_free(m_interp->interp);
    // Deleting a null pointer does nothing, so no test is needed here.
    delete m_interp;
}

double PiecewiseInterpolant::operator()(double x) const
{
    double y = std::numeric_limits<double>::quiet_NaN();
    // Outside the nodes' span, and for a NaN x, the result is NaN rather than an extrapolation.
    if (!m_interp || !(x >= m_x.front() && x <= m_x.back()))
        return y;
    // No accelerator: the search is a bisection over at most 50 nodes, and
    // the curve stays usable from several threads.
    if (gsl_interp_eval_e(m_interp->interp, m_x.data(), m_y.data(), x, nullptr, &y) != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return y;
}

void PiecewiseInterpolant::evaluate(std::span<const double> points, std::span<double> values) const
{
    for (std::size_t i = 0; i < points.size(); ++i)
        values[i] = (*this)(points[i]);
}

}  // namespace tabulon::plot
