// The weights at n = 60 and the value from 61 typed values: in the core
// alone, and through the window (click, handlers, grid and label updates,
// painting).
#include "calculator_window.h"

#include "core/calculator.h"
#include "qt/focus_edit.h"
#include "qt/string_grid.h"
#include "qt/testing/gui_driver.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

using weightcalc::Calculator;
using weightcalc::Field;

// Any message from the calculator throws, so a run that reaches a validation message fails instead
// of timing that path.
class NoMessages : public weightcalc::MessageSink {
public:
    void showMessage(const std::string& text) override { throw std::logic_error("unexpected message: " + text); }
};

// Typing and then leaving the field runs the field's check on leaving, in the same order as typing
// and moving focus away.
void enter(Calculator& calc, Field f, const std::string& text)
{
    calc.typeField(f, text);
    calc.leaveField(f);
}

// [0; 1] cut into 60 parts, x between two nodes.
void prepare(Calculator& calc)
{
    enter(calc, Field::A, "0");
    enter(calc, Field::B, "1");
    enter(calc, Field::N, "60");
    enter(calc, Field::X, "0,123");
}

// For example, i = 7 gives "7,5".
std::string valueText(int i) { return std::to_string(i) + ",5"; }

void CoreWeights60(benchmark::State& state)
{
    NoMessages sink;
    Calculator calc(sink);
    prepare(calc);
    for (auto _ : state) {
        calc.Button1Click();
        // Keeps the weights observed, so the press is not optimized away.
        benchmark::DoNotOptimize(calc.state().LagrangeWeights);
    }
}
BENCHMARK(CoreWeights60)->Unit(benchmark::kMicrosecond);

void CoreValue60(benchmark::State& state)
{
    NoMessages sink;
    Calculator calc(sink);
    prepare(calc);
    // The weights are computed once, outside the timed loop, so each round times only
    // Button2Click.
    calc.Button1Click();
    // Indices 0 to 60 inclusive give 61 values, one per node of the 60 parts.
    for (int i = 0; i <= 60; ++i)
        calc.typeValue(i, valueText(i));
    for (auto _ : state) {
        calc.Button2Click();
        benchmark::DoNotOptimize(calc.screen().Label14.text);
    }
}
BENCHMARK(CoreValue60)->Unit(benchmark::kMicrosecond);

struct Window {
    Window()
    {
        // Activates the form before any focus change, then fills A, B, N and x through real focus
        // and key events, and presses Button1 so the weight grid is filled before any round.
        platform::testing::activate(&form);
        for (auto [edit, text] : {std::pair{form.Edit1, "0"}, {form.Edit2, "1"}, {form.Edit4, "60"}, {form.Edit5, "0.123"}}) {
            platform::testing::focusTo(edit);
            platform::testing::typeText(edit, text);
        }
        platform::testing::click(form.Button1);
    }
    weightcalc::TForm1 form;
};

// Each round types a new x (untimed) and clicks "Вычислить": the check of x,
// the press, 61 new weight cells and the repaint.
void WindowWeights60(benchmark::State& state)
{
    Window w;
    // Alternating points give each round an x that differs from the previous one: rounds 0, 1, 2
    // type "0.456", "0.123", "0.456".
    const char* const points[] = {"0.456", "0.123"};
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::testing::focusTo(w.form.Edit5);
        // Selecting all makes the typed text replace the old x instead of adding to it.
        w.form.Edit5->selectAll();
        platform::testing::typeText(w.form.Edit5, points[round++ % 2]);
        state.ResumeTiming();
        QTest::mouseClick(w.form.Button1, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Row 60 is the last of the 61 weights, so an empty cell there means the press did not fill
    // the grid.
    if (w.form.StringGrid1->cell(60, 1).isEmpty())
        state.SkipWithError("no weights shown");
}
BENCHMARK(WindowWeights60)->Unit(benchmark::kMicrosecond);

// Each round enters the value grid (untimed: the line shrinks to its
// heading) and clicks "Вычислить значение ИМЛ".
void WindowValue60(benchmark::State& state)
{
    Window w;
    platform::testing::focusTo(w.form.StringGrid2);
    for (int i = 0; i <= 60; ++i) {
        w.form.StringGrid2->setCurrentCell(1, i);
        w.form.StringGrid2->editItem(w.form.StringGrid2->item(1, i));
        // Each cell gets valueText(i) through the grid's own editor, as a person would type it.
        platform::testing::typeText(w.form.StringGrid2->openEditor(), QString::fromStdString(valueText(i)));
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Focus goes back to the grid outside the timed part, so leaving it on the click is what
        // gets timed.
        platform::testing::focusTo(w.form.StringGrid2);
        state.ResumeTiming();
        QTest::mouseClick(w.form.Button2, Qt::LeftButton);
        QApplication::processEvents();
    }
    // The label must show the heading and something after the '='.
    if (!w.form.Label14->text().startsWith(QStringLiteral("L60(0,123)=")) || w.form.Label14->text().endsWith('='))
        state.SkipWithError("no value shown");
}
BENCHMARK(WindowValue60)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Runs offscreen by default, but an explicitly set platform is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Weightcalc"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
