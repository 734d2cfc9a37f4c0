// The plot's numbers at N = 50: sampling P and f with the refinement, and
// the largest |f - P|, for each of the three forms; then the whole plot
// model with the Chebyshev comparison and the scene.  The power form is
// offered only up to 8 nodes: it is measured there, and at 50 nodes with
// coefficients set directly (its evaluation is what the plot spends).
#include "core/workbench/compute.h"
#include "core/nodes/node_entry.h"
#include "core/plot/convergence.h"
#include "core/plot/lebesgue.h"
#include "core/plot/lesson_panels.h"
#include "core/plot/plot_model.h"
#include "core/workbench/value_at_point.h"
#include "core/workbench/workbench_commands.h"

#include <numtext/numtext.h>

#include <benchmark/benchmark.h>

namespace {

using namespace tabulon;

// Function 5 on N equally spaced nodes of [-1; 1], computed as the window
// computes it.
struct Computed {
    WorkbenchState state;
    MemoryGrid nodes{51, 2};
    MemoryGrid differences{10, 10};
    MemoryGrid extended{10, 10};

    Computed(int n, SelectedForm form)
    {
        enterFunctionTask(state, 5);
        confirmPointCount(state, nodes, std::to_string(n));
        for (int i = 0; i < n; ++i)
            nodes.setCell(i + 1, 0, numtext::generalText(-1 + 2 * static_cast<long double>(i) / (n - 1)));
        selectForm(state, form);
        WorkbenchGrids grids{nodes, differences, extended};
        computeCommand(state, grids);
    }
};

plot::SamplingInput inputOf(const WorkbenchState& state)
{
    plot::SamplingInput in;
    in.function = 5;
    for (int i = 0; i < state.PointCount; ++i) {
        in.nodeX.push_back(static_cast<double>(state.NodeX[i]));
        in.nodeY.push_back(static_cast<double>(state.FormulaY[4][i]));
    }
    in.polynomial = [&state](std::span<const double> points, std::span<double> values) {
        polynomialValues(state, points, values);
    };
    return in;
}

void samplingAndMaximum(benchmark::State& loop, const WorkbenchState& state)
{
    const plot::SamplingInput in = inputOf(state);
    std::size_t points = 0;
    for (auto _ : loop) {
        const plot::Curves curves = plot::sampleCurves(in);
        const plot::Maximum m = plot::maxError(curves, in, false);
        benchmark::DoNotOptimize(m.value);
        points = curves.x.size();
    }
    loop.counters["points"] = static_cast<double>(points);
}

void BM_SamplingAndMaximum_Lagrange50(benchmark::State& loop)
{
    const Computed run(50, SelectedForm::Lagrange);
    samplingAndMaximum(loop, run.state);
}
BENCHMARK(BM_SamplingAndMaximum_Lagrange50)->Unit(benchmark::kMillisecond);

void BM_SamplingAndMaximum_Newton50(benchmark::State& loop)
{
    const Computed run(50, SelectedForm::Newton);
    samplingAndMaximum(loop, run.state);
}
BENCHMARK(BM_SamplingAndMaximum_Newton50)->Unit(benchmark::kMillisecond);

void BM_SamplingAndMaximum_Powers8(benchmark::State& loop)
{
    const Computed run(8, SelectedForm::Powers);
    samplingAndMaximum(loop, run.state);
}
BENCHMARK(BM_SamplingAndMaximum_Powers8)->Unit(benchmark::kMillisecond);

// The power form's evaluation at 50 nodes: the Newton run's nodes and values
// with power coefficients of the size such a polynomial has.
void BM_SamplingAndMaximum_Powers50(benchmark::State& loop)
{
    Computed run(50, SelectedForm::Newton);
    selectForm(run.state, SelectedForm::Powers);
    for (int k = 0; k < 50; ++k) {
        run.state.PowNum[k] = (k % 2 == 0 ? 1.0 : -1.0) * (k + 1) * 1e3;
        run.state.PowDen[k] = 1;
    }
    samplingAndMaximum(loop, run.state);
}
BENCHMARK(BM_SamplingAndMaximum_Powers50)->Unit(benchmark::kMillisecond);

// Everything the window builds from one Compute: sampling, both maxima, the
// Chebyshev interpolant and the scene.
void BM_WholePlotModel_Lagrange50_Compared(benchmark::State& loop)
{
    const Computed run(50, SelectedForm::Lagrange);
    for (auto _ : loop) {
        const plot::PlotModel model = plot::buildPlot(run.state, run.nodes, {true, std::nullopt}, {.compare = true});
        benchmark::DoNotOptimize(model.scene.panels.size());
    }
}
BENCHMARK(BM_WholePlotModel_Lagrange50_Compared)->Unit(benchmark::kMillisecond);

// The view of the error against N for Runge's function: max |f − P| on
// [-1; 1] for N = 2 … 50, equally spaced and Chebyshev nodes, and its scene.
void BM_ErrorAgainstN_Runge(benchmark::State& loop)
{
    const Computed run(11, SelectedForm::Lagrange);
    const plot::PlotModel model = plot::buildPlot(run.state, run.nodes, {true, std::nullopt}, {});
    for (auto _ : loop) {
        const platform::plot::Scene scene = plot::convergenceScene(model);
        benchmark::DoNotOptimize(scene.panels.size());
    }
}
BENCHMARK(BM_ErrorAgainstN_Runge)->Unit(benchmark::kMillisecond);

// What the Lebesgue panel adds at N = 50 with the comparison: both node
// sets' weights, Λ and max |ω| refined, and λ at every sample of the plot.
void BM_LebesguePanel_N50(benchmark::State& loop)
{
    const Computed run(50, SelectedForm::Lagrange);
    const plot::PlotModel model = plot::buildPlot(run.state, run.nodes, {true, std::nullopt}, {});
    const plot::Curves& c = model.curves;
    std::vector<double> lambda(c.x.size());
    for (auto _ : loop) {
        for (const std::vector<double>& nodes : {model.input.nodeX, plot::chebyshevNodes(50, c.from, c.to)}) {
            const plot::NodeMeasures measures(nodes);
            benchmark::DoNotOptimize(measures.lebesgueMaximum(c.from, c.to).value);
            benchmark::DoNotOptimize(measures.omegaMaximum(c.from, c.to).scaled);
            measures.lebesgue(c.x, lambda);
            benchmark::DoNotOptimize(lambda.data());
        }
    }
    loop.counters["points"] = static_cast<double>(c.x.size());
}
BENCHMARK(BM_LebesguePanel_N50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
