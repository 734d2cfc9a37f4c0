// The other cure for the swings of a high-degree polynomial: piecewise
// interpolation through the same nodes, the natural cubic spline and the
// broken line (GSL's gsl_interp_cspline and gsl_interp_linear).
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace tabulon::plot {

class PiecewiseInterpolant {
public:
    enum class Kind { NaturalSpline, BrokenLine };

    // The points in any order (they are sorted here); abscissas finite and
    // pairwise different, or the curve is not valid.  Two points give the
    // straight line for both kinds.
    PiecewiseInterpolant(Kind kind, std::vector<double> x, std::vector<double> y);
    ~PiecewiseInterpolant();
    PiecewiseInterpolant(const PiecewiseInterpolant&) = delete;
    PiecewiseInterpolant& operator=(const PiecewiseInterpolant&) = delete;

    bool valid() const { return m_interp != nullptr; }
    Kind kind() const { return m_kind; }
    // The sorted nodes: the curve is defined from the first to the last.
    const std::vector<double>& nodes() const { return m_x; }

    // S(x); NaN outside the nodes' span or when the curve is not valid.
    double operator()(double x) const;
    void evaluate(std::span<const double> points, std::span<double> values) const;

private:
    struct Interp;
    Kind m_kind;
    std::vector<double> m_x;
    std::vector<double> m_y;
    Interp* m_interp = nullptr;
};

}  // namespace tabulon::plot
