// Full redraws of the plot window (offscreen): the sampling, the scene, the
// charts and the painting of the whole window into a pixmap, as after a
// Compute or a click on a check box; and a redraw after a change of view
// alone (a wheel step, a drag).
#include "plot_lesson_controls.h"
#include "windows.h"

#include "core/nodes/node_grid.h"
#include "core/nodes/node_table.h"

#include <plot/scene.h>
#include <qt/plot/canvas.h>
#include <qt/plot/plot_frame.h>
#include <qt/string_grid.h>
#include <qt/up_down_edit.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using tabulon::shell::Windows;

// Function 5 on n equally spaced nodes of [-1; 1] in the Lagrange form,
// computed, with the plot window open.
void prepare(Windows& w, int n)
{
    w.Form1.show();
    // The chooser's answer without the modal chooser.
    tabulon::Workbench& workbench = w.Form1.workbench();
    workbench.functionChosen(5);
    tabulon::NodeTable table;
    for (int i = 0; i < n; ++i)
        table.abscissas.push_back(QString::number(-1 + 2.0 * i / (n - 1), 'g', 15).replace('.', ',').toStdString());
    workbench.applyNodeTable(table);
    workbench.compute();
    w.Form1.controlsForTests().PlotMenuItem->trigger();
    QApplication::processEvents();
}

void BM_PlotWindowFullRedraw(benchmark::State& loop)
{
    Windows w;
    prepare(w, static_cast<int>(loop.range(0)));
    if (!w.plot().frame->scene().hint.empty())
        loop.SkipWithError("no polynomial to plot");
    for (auto _ : loop) {
        w.plot().logError->toggle();  // rebuilds the model and the charts
        const QPixmap picture = w.plot().grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_PlotWindowFullRedraw)->Arg(11)->Arg(50)->Unit(benchmark::kMillisecond);

// The same with the Lebesgue panel, without and with the comparison.
void BM_PlotWindowFullRedraw_Lebesgue(benchmark::State& loop)
{
    Windows w;
    prepare(w, static_cast<int>(loop.range(0)));
    w.plot().compare->setChecked(loop.range(1) != 0);
    w.plot().lesson->lower->setCurrentIndex(1);
    if (!w.plot().frame->scene().hint.empty() || w.plot().frame->scene().panels.size() != 2)
        loop.SkipWithError("no Lebesgue panel");
    for (auto _ : loop) {
        w.plot().logError->toggle();
        const QPixmap picture = w.plot().grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_PlotWindowFullRedraw_Lebesgue)
    ->Args({11, 0})
    ->Args({50, 0})
    ->Args({11, 1})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond);

void BM_PlotWindowViewChange(benchmark::State& loop)
{
    Windows w;
    prepare(w, static_cast<int>(loop.range(0)));
    platform::plot::Canvas& canvas = w.plot().frame->canvas();
    const platform::plot::View start = canvas.view();
    bool zoomed = false;
    for (auto _ : loop) {
        platform::plot::View v = start;
        if (zoomed)
            v.x = platform::plot::zoomed(v.x, 0.5, 0.8, false);
        zoomed = !zoomed;
        canvas.setView(v);
        const QPixmap picture = w.plot().grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_PlotWindowViewChange)->Arg(11)->Arg(50)->Unit(benchmark::kMillisecond);

// One step of a node drag: the middle node's marker moved to a new place,
// the plot built from the computed copy and the window painted.
void BM_PlotWindowDragStep(benchmark::State& loop)
{
    Windows w;
    const int n = static_cast<int>(loop.range(0));
    prepare(w, n);
    platform::plot::Canvas& canvas = w.plot().frame->canvas();
    const int middle = n / 2;
    const double x = -1 + 2.0 * middle / (n - 1);
    const double h = 2.0 / (n - 1);
    bool right = false;
    for (auto _ : loop) {
        right = !right;
        canvas.markerMoved({middle, x + (right ? 0.3 : -0.3) * h, 0, false, false});
        const QPixmap picture = w.plot().grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
    if (w.plot().frame->scene().panels.size() != 2)
        loop.SkipWithError("the drag drew no plot");
}
BENCHMARK(BM_PlotWindowDragStep)->Arg(11)->Arg(15)->Arg(50)->Unit(benchmark::kMillisecond);

// One step of the count slider on a generated grid: the grid made again,
// computed, the plot rebuilt and the window painted.
void BM_PlotWindowSliderStep(benchmark::State& loop)
{
    Windows w;
    const int n = static_cast<int>(loop.range(0));
    prepare(w, n);
    tabulon::Workbench& workbench = w.Form1.workbench();
    tabulon::GridGeneration grid = tabulon::generateGrid({"-1", "1", std::to_string(n), tabulon::NodeSpacing::Uniform});
    workbench.applyGeneratedGrid(grid);
    workbench.compute();
    QApplication::processEvents();
    QSlider* slider = w.plot().lesson->count;
    if (!slider->isVisibleTo(w.plot().lesson))
        loop.SkipWithError("no slider");
    bool up = false;
    for (auto _ : loop) {
        up = !up;
        slider->setValue(up ? n - 1 : n);
        QApplication::processEvents();  // the queued rebuild
        const QPixmap picture = w.plot().grab();
        benchmark::DoNotOptimize(picture.cacheKey());
    }
}
BENCHMARK(BM_PlotWindowSliderStep)->Arg(11)->Arg(15)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
