// Tabulon's plot from what the last Compute left: the sampled curves, the
// readouts and the scene the window (or the command line) draws.  It reads
// the state and changes nothing.
#pragma once

#include "core/plot/lebesgue.h"
#include "core/plot/piecewise.h"
#include "core/plot/plot_sampling.h"
#include "core/nodes/text_grid.h"
#include "core/workbench/workbench_state.h"

#include <plot/scene.h>

#include <memory>
#include <optional>
#include <string>

namespace tabulon::plot {

// What the main window shows of the last Compute.
struct ShownResults {
    bool polynomial = false;              // the memo holds the polynomial of the current nodes
    std::optional<long double> estimate;  // the error estimate "e = …" shown for it
};

// What the lower panel shows: the error f − P (function task only), or
// what the nodes alone decide, the Lebesgue function or the node polynomial.
enum class LowerPanel { Error, Lebesgue, Omega };

struct PlotOptions {
    bool compare = false;   // "Сравнить с узлами Чебышёва"
    bool logError = false;  // the lower panel on a logarithmic scale
    LowerPanel lower = LowerPanel::Error;
    bool spline = false;      // the natural cubic spline through the nodes
    bool brokenLine = false;  // the broken line through the nodes
    bool report = false;      // every readout, also those of a lower panel not shown
    bool operator==(const PlotOptions&) const = default;
};

// The nodes' Lebesgue function and node polynomial with their largest
// values on the plot's interval, each where it is shown.
struct NodeReadouts {
    std::shared_ptr<const NodeMeasures> measures;
    std::optional<Maximum> lebesgue;
    std::optional<OmegaMaximum> omega;
};

struct PlotModel {
    bool empty = true;  // nothing plotted: the scene holds only a hint (no polynomial, or one that cannot be drawn)
    SamplingInput input;
    std::shared_ptr<const ChebyshevInterpolant> chebyshev;  // when compared and f is defined at every node
    Curves curves;
    std::optional<Maximum> maximum;            // function task
    std::optional<Maximum> chebyshevMaximum;   // with the comparison
    std::optional<NodeReadouts> nodeReadouts;           // the nodes (when they are pairwise different)
    std::optional<NodeReadouts> chebyshevNodeReadouts;  // with the comparison, even where f has no value
    std::shared_ptr<const PiecewiseInterpolant> spline;      // when asked for
    std::shared_ptr<const PiecewiseInterpolant> brokenLine;  // when asked for
    std::optional<Maximum> splineMaximum;       // function task: max |f − S| over the nodes' span
    std::optional<Maximum> brokenLineMaximum;
    platform::plot::Scene scene;
    // What the scene was made from besides the numbers above.
    PlotOptions options;
    ShownResults shown;
    std::string formLegend;
    std::string upperTitle;
};

// The plot of the polynomial the memo shows.  The model keeps copies of
// what it needs (the form's coefficients, the nodes), so it stays whole
// whatever happens to `state` and `nodes` afterwards.  A node cell that is
// not a number (only possible when no polynomial is shown) gives the empty
// plot; nodes or values whose picture cannot be drawn give a scene that
// says so (Scene::failed).  While the node table holds exactly the nodes a
// generated grid wrote, the plot is about that grid's interval.
PlotModel buildPlot(const WorkbenchState& state, const TextGrid& nodes, const ShownResults& shown,
                    const PlotOptions& options);

// The scene of `model` made again for `options` that differ from those it
// was built with only in the lower panel's scale (the log box): the scale
// changes no number, so nothing is sampled or searched again.  False, and
// the model left as it was, for an empty model or any other change.
bool rescale(PlotModel& model, const PlotOptions& options);

// The status line for the pointer at x: x, P(x) as the value window
// computes it, f(x) and the comparison.
std::string pointerText(const PlotModel& model, double x);

// The sampled curves as a CSV text (UTF-8, ";" between fields, decimal
// comma): x;f;P;f-P, and the comparison's two columns when it is drawn.
// P is the value window's at each x.  An undefined value is an empty field.
std::string csvText(const PlotModel& model);

}  // namespace tabulon::plot
