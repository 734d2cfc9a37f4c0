// Tabulon's plot from what the last Compute left: the sampled curves, the
// readouts and the scene the window (or the command line) draws.  It reads
// the state and changes nothing.
#pragma once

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

struct PlotOptions {
    bool compare = false;   // "Сравнить с узлами Чебышёва"
    bool logError = false;  // |f − P| on a logarithmic scale
};

struct PlotModel {
    bool empty = true;  // no polynomial on screen: the scene holds only the hint
    SamplingInput input;
    std::shared_ptr<const ChebyshevInterpolant> chebyshev;  // when compared and f is defined at every node
    Curves curves;
    std::optional<Maximum> maximum;            // function task
    std::optional<Maximum> chebyshevMaximum;   // with the comparison
    platform::plot::Scene scene;
};

// The plot of the polynomial the memo shows.  The model's evaluator of P
// reads `state` when called: keep the state alive and unchanged while the
// model is used, and build a new model after every change.  A node cell that
// is not a number (only possible when no polynomial is shown) gives the
// empty plot.
PlotModel buildPlot(const WorkbenchState& state, const TextGrid& nodes, const ShownResults& shown,
                    const PlotOptions& options);

// The status line for the pointer at x: x, P(x), f(x) and the comparison.
std::string pointerText(const PlotModel& model, double x);

// The sampled curves as a CSV text (UTF-8, ";" between fields, decimal
// comma): x;f;P;f-P, and the comparison's two columns when it is drawn.
// An undefined value is an empty field.
std::string csvText(const PlotModel& model);

}  // namespace tabulon::plot
