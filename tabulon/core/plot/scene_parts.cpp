/*
 * Turns sampled values into plot parts. decades picks a log-axis range in whole powers of ten.
 * pieces cuts a sampled curve, in one pass, into polylines that stay inside the band [low, high];
 * it keeps a current run that is flushed whenever the link to the previous sample breaks or the
 * curve leaves the band. line wraps those polylines into a thick line series.
 */
#include "core/plot/scene_parts.h"

#include <algorithm>
#include <cmath>

namespace tabulon::plot {

using platform::plot::Colour;
using platform::plot::Point;
using platform::plot::Polyline;
using platform::plot::Range;
using platform::plot::Series;

Range decades(double low, double high)
{
    // The negated test also catches a NaN high, which falls back to the range 1e-3..1.
    if (!(high > 0))
        return {1e-3, 1};
    // The 0.02 nudge lifts values just under a decade to the next one: high = 50 gives ceil(1.719)
    // = 2 and a top of 100, while high = 99 gives ceil(2.016) = 3 and a top of 1000.
    const double top = std::pow(10.0, std::ceil(std::log10(high) + 0.02));
    // A zero or negative low is raised to high·1e-15, so the bottom then sits about 15 decades
    // below high.
    double bottom = std::pow(10.0, std::floor(std::log10(std::max(low, high * 1e-15))));
    if (bottom >= top)
        bottom = top / 10;
    return {bottom, top};
}

std::vector<Polyline> pieces(const std::vector<double>& x, const std::vector<double>& y,
                             const std::vector<unsigned char>* joined, double low, double high)
{
    std::vector<Polyline> out;
    Polyline current;
    current.reserve(x.size());
    // Runs of fewer than two points are dropped, so a lone sample between breaks draws nothing.
    const auto close = [&] {
        if (current.size() > 1) {
            out.push_back(std::move(current));
            current = {};
        }
        current.clear();
    };
    // Linear interpolation to the band edge on the outside sample's side: inside y = 0, outside y
    // = 20, high = 10 gives t = 0.5 and the point halfway along x.
    const auto edge = [&](std::size_t inside, std::size_t outside) {
        const double bound = y[outside] > high ? high : low;
        const double t = (bound - y[inside]) / (y[outside] - y[inside]);
        return Point{x[inside] + t * (x[outside] - x[inside]), bound};
    };
    const auto in = [&](std::size_t i) { return y[i] >= low && y[i] <= high; };
    for (std::size_t i = 0; i < x.size(); ++i) {
        const bool finite = std::isfinite(y[i]);
        // Two samples are joined only when both are finite and, if a `joined` mask is given, its
        // entry at i is nonzero; y and the mask must hold at least x.size() entries.
        const bool link = i > 0 && std::isfinite(y[i - 1]) && finite && (!joined || (*joined)[i]);
        if (!link)
            close();
        if (!finite)
            continue;
        if (in(i)) {
            // Re-entering the band: the run starts at the crossing point, not at the outside
            // sample.
            if (link && !in(i - 1))
                current.push_back(edge(i, i - 1));
            current.push_back({x[i], y[i]});
        } else if (link && in(i - 1)) {
            current.push_back(edge(i - 1, i));
            close();
        } else if (link && ((y[i - 1] < low && y[i] > high) || (y[i - 1] > high && y[i] < low))) {
            // Straight across the whole band between two samples.
            current.push_back(edge(i, i - 1));
            current.push_back(edge(i - 1, i));
            close();
        }
    }
    // Flushes the last run, which no break has closed.
    close();
    return out;
}

Series line(std::string legend, Colour colour, std::vector<Polyline> parts, bool dashed)
{
    Series s;
    s.kind = Series::Kind::Line;
    s.legend = std::move(legend);
    s.colour = colour;
    s.dashed = dashed;
    s.thick = true;
    s.pieces = std::move(parts);
    return s;
}

}  // namespace tabulon::plot
