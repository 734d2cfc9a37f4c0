// What the nodes alone decide, whatever the values: the Lebesgue function
// lambda(x) = sum |l_i(x)| (how much an error in the values can grow in the
// polynomial) and the node polynomial omega(x) = prod (x - x_i) (the factor
// of the remainder that the choice of nodes controls), with their largest
// values on an interval.
#pragma once

#include "core/plot/plot_sampling.h"

#include <span>
#include <string>
#include <vector>

namespace tabulon::plot {

// The largest |omega| on an interval.  omega of 50 nodes can lie beyond the
// doubles (50 nodes on [-10^9; 10^9]), so it is kept as scaled * 10^exponent.
struct OmegaMaximum {
    double scaled = 0;    // max |omega(x)| / 10^exponent
    double exponent = 0;  // a whole number
    double at = 0;

    // The number as a readout: five significant digits, as the plot's
    // numbers, with a power of ten also where the double cannot hold it.
    std::string text() const;
};

class NodeMeasures {
public:
    // The nodes in any order, finite and pairwise different (see valid()).
    explicit NodeMeasures(std::vector<double> nodes);

    bool valid() const { return m_weights.valid; }
    const std::vector<double>& nodes() const { return m_x; }

    // lambda(x) = sum |w_i / (x - x_i)| / |sum w_i / (x - x_i)| with the
    // barycentric weights: no expanded products, 1 at a node.
    double lebesgue(double x) const;
    void lebesgue(std::span<const double> points, std::span<double> values) const;

    // omega(x) / 10^exponent, for a whole number `exponent` (the drawn
    // values of a panel; see OmegaMaximum).  The product runs over
    // differences divided by half the nodes' span, so it neither overflows
    // nor underflows on its way for 50 nodes on any interval.
    double omega(double x, double exponent) const;
    void omega(std::span<const double> points, std::span<double> values, double exponent) const;

    // The largest lambda and |omega| on [a; b]: between every two
    // neighbouring nodes (and between the ends and the outer nodes) the
    // samples' largest value refined by golden-section search.
    Maximum lebesgueMaximum(double a, double b) const;
    OmegaMaximum omegaMaximum(double a, double b) const;

private:
    double scaledOmega(double x) const;  // omega(x) / m_half^N
    // [a; b] cut at the nodes inside it.
    std::vector<double> pieces(double a, double b) const;

    std::vector<double> m_x;
    BarycentricWeights m_weights;
    std::vector<double> m_w;  // the weights as doubles
    double m_half = 1;        // half the nodes' span (1 for a single node)
    double m_log10Half = 0;
};

}  // namespace tabulon::plot
