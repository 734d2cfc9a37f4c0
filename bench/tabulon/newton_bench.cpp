// The Newton form with its difference-table texts, and the extended table
// of finite differences with the error estimate, on memory grids.
#include "core/workbench/compute.h"
#include "core/tables/diff_tables.h"
#include "core/tables/estimate.h"
#include "core/tables/extended_table.h"
#include "core/forms/forms.h"
#include "core/functions/test_functions.h"
#include "numtext/numtext.h"

#include "bench_states.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

using namespace tabulon;

// Test function 5 on n nodes with the Newton form selected.
WorkbenchState runge(int n)
{
    WorkbenchState state = bench::runge(n);
    state.LagrangeMode = false;
    state.NewtonMode = true;
    return state;
}

void newtonForm(benchmark::State& bench, WorkbenchState state)
{
    MemoryGrid nodes(state.PointCount + 1, 2);
    MemoryGrid differences(10, 10);
    MemoryGrid extended(10, 10);
    WorkbenchGrids grids{nodes, differences, extended};
    for (auto _ : bench) {
        ComputeOutcome outcome;
        buildNewton(state, grids, outcome);
        benchmark::DoNotOptimize(outcome.memoLines.data());
    }
}

// N = 50 on a uniform grid: fractions tried for every coefficient, 1325 table texts.
void BM_NewtonUniform50(benchmark::State& bench) { newtonForm(bench, runge(50)); }
BENCHMARK(BM_NewtonUniform50)->Unit(benchmark::kMicrosecond);

// The whole command around BM_NewtonUniform50.
void BM_ComputeNewton50(benchmark::State& bench) { bench::computeCommandBench(bench, runge(50)); }
BENCHMARK(BM_ComputeNewton50)->Unit(benchmark::kMicrosecond);

// N = 50 typed in the table task on a non-uniform grid: divided differences.
void BM_NewtonTableNonUniform50(benchmark::State& bench)
{
    WorkbenchState state;
    state.PointCount = 50;
    state.TableTask = true;
    state.NewtonMode = true;
    MemoryGrid nodes(51, 2);
    for (int i = 0; i < 50; ++i) {
        const long double x = i + 0.001L * i * i;
        nodes.setCell(i + 1, 0, numtext::generalText(x));
        nodes.setCell(i + 1, 1, numtext::generalText(Formula1(static_cast<double>(x) / 10 + 1.5)));
    }
    MemoryGrid differences(10, 10);
    MemoryGrid extended(10, 10);
    WorkbenchGrids grids{nodes, differences, extended};
    for (auto _ : bench) {
        ComputeOutcome outcome;
        buildNewton(state, grids, outcome);
        benchmark::DoNotOptimize(outcome.memoLines.data());
    }
}
BENCHMARK(BM_NewtonTableNonUniform50)->Unit(benchmark::kMicrosecond);

// N = 50: the texts and widths of the difference table alone (1325 entries).
void BM_DifferenceTexts50(benchmark::State& bench)
{
    WorkbenchState state = runge(50);
    MemoryGrid nodes(51, 2);
    MemoryGrid differences(10, 10);
    MemoryGrid extended(10, 10);
    WorkbenchGrids grids{nodes, differences, extended};
    ComputeOutcome outcome;
    buildNewton(state, grids, outcome);
    for (auto _ : bench) {
        writeDiffTriangle(differences, state.DiffTable, 50);
        benchmark::DoNotOptimize(differences.defaultColWidth());
    }
}
BENCHMARK(BM_DifferenceTexts50)->Unit(benchmark::kMicrosecond);

// The 1 375 values BM_NewtonUniform50 converts: the 1 325 entries of the
// difference table and the 50 abscissas the node table shows again.
std::vector<double> convertedValues50()
{
    WorkbenchState state = runge(50);
    MemoryGrid nodes(51, 2);
    MemoryGrid differences(10, 10);
    MemoryGrid extended(10, 10);
    WorkbenchGrids grids{nodes, differences, extended};
    ComputeOutcome outcome;
    buildNewton(state, grids, outcome);
    std::vector<double> values;
    for (int m = 0; m <= 50; ++m)
        for (int i = 0; i < (m < 2 ? 50 : 51 - m); ++i)
            values.push_back(state.DiffTable[i][m]);
    for (int i = 0; i < 50; ++i)
        values.push_back(state.DiffTable[i][0]);
    return values;
}

// The floor of BM_NewtonUniform50: its 1 375 correctly rounded 15-digit
// conversions alone by the standard library (std::to_chars into a fixed
// buffer), nothing shaped or stored.
void BM_NewtonConversionFloor50(benchmark::State& bench)
{
    const std::vector<double> values = convertedValues50();
    bench.counters["conversions"] = static_cast<double>(values.size());
    char text[32];
    for (auto _ : bench) {
        std::size_t bytes = 0;
        for (const double value : values)
            bytes += static_cast<std::size_t>(
                std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr - text);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_NewtonConversionFloor50)->Unit(benchmark::kMicrosecond);

// The same conversions by the programs' own digits (numtext::numberDigits).
void BM_NewtonOwnConversions50(benchmark::State& bench)
{
    const std::vector<double> values = convertedValues50();
    for (auto _ : bench) {
        int exponents = 0;
        for (const double value : values)
            exponents += numtext::numberDigits(value).exponent;
        benchmark::DoNotOptimize(exponents);
    }
}
BENCHMARK(BM_NewtonOwnConversions50)->Unit(benchmark::kMicrosecond);

// N = 14: the whole Newton branch, which includes the extended table.
void BM_NewtonWithExtendedTable14(benchmark::State& bench) { newtonForm(bench, runge(14)); }
BENCHMARK(BM_NewtonWithExtendedTable14)->Unit(benchmark::kMicrosecond);

// N = 14: the extended table alone, then the estimate.
void BM_ExtendedTableAndEstimate14(benchmark::State& bench)
{
    WorkbenchState state = runge(14);
    state.NewtonStep = 0.125L;
    MemoryGrid extended(10, 10);
    for (auto _ : bench) {
        buildExtendedTable(state, extended);
        const EstimateOutcome estimate = estimateError(state);
        benchmark::DoNotOptimize(estimate.caption.data());
    }
}
BENCHMARK(BM_ExtendedTableAndEstimate14)->Unit(benchmark::kMicrosecond);

}  // namespace
