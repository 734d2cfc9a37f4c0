// What the plot adds to explain its picture: the lower panel of the nodes
// (the Lebesgue function or the node polynomial, for the nodes and for
// Chebyshev nodes), the piecewise curves through the nodes, the view of the
// error against the number of nodes, and every readout as lines of text
// (tabulon-cli --report).
#pragma once

#include "core/plot/convergence.h"
#include "core/plot/plot_model.h"

#include <plot/scene.h>

#include <optional>
#include <string>
#include <vector>

namespace tabulon::plot {

// The nodes' (and, with the comparison, Chebyshev nodes') Lebesgue function
// and node polynomial with their largest values, for a lower panel that
// draws them or a report, and the piecewise curves asked for with their
// largest errors; on a model whose curves are drawn.
void addLessonReadouts(PlotModel& model, const PlotOptions& options);

// The spline and the broken line of the model into the upper panel, cut to
// the band [low; high] of drawn values; their readouts under its title.
void addPiecewiseCurves(platform::plot::Panel& upper, const PlotModel& model, double low, double high);

// The lower panel of the Lebesgue function or of the node polynomial, for
// both tasks; the upper panel (the scene's first) makes room for it.
void addNodePanel(platform::plot::Scene& scene, const PlotModel& model, const PlotOptions& options);

// The view of max |f − P| on the plot's interval against N = 2 … 50, for
// equally spaced and Chebyshev nodes, with the model's N marked.  A table
// (or an empty model) gives a scene with a hint.
platform::plot::Scene convergenceScene(const PlotModel& model);

// The errors that view draws, for a model of the function task; none for a
// table or an empty model.  A window computes them once per model and
// shows, saves and reads out the same numbers with the three below.
std::optional<Convergence> convergenceOf(const PlotModel& model);
platform::plot::Scene convergenceScene(const PlotModel& model, const Convergence& errors);
// The data file of the view: N and both errors a line; an error that is
// not finite is left empty.
std::string convergenceCsv(const Convergence& errors);
// The status line over the N nearest to `n`: its two errors.
std::string convergencePointerText(const Convergence& errors, double n);

// The readouts as lines: max |f − P|, Λ, max |ω|, the spline's and the broken
// line's errors, each followed by the comparison's where it was computed.
std::vector<std::string> reportLines(const PlotModel& model);

}  // namespace tabulon::plot
