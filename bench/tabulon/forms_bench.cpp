// The Lagrange form and the form in powers of x with their texts, the exact
// determinants, and the wrapping of the longest texts these forms make.
#include "core/forms/forms.h"
#include "core/functions/test_functions.h"
#include "core/forms/wrapping.h"

#include "bench_states.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tabulon;

using bench::runge;

// The typed table of x^3 - 2x on the nodes 1..n: exact fractions.
WorkbenchState cubicTable(int n, MemoryGrid& nodes)
{
    WorkbenchState state;
    state.PointCount = n;
    state.TableTask = true;
    for (int i = 0; i < n; ++i) {
        const long long x = i + 1;
        nodes.setCell(i + 1, 0, std::to_string(x));
        nodes.setCell(i + 1, 1, std::to_string(x * x * x - 2 * x));
    }
    return state;
}

template <void (*build)(WorkbenchState&, const TextGrid&, ComputeOutcome&)>
void form(benchmark::State& bench, WorkbenchState state, const MemoryGrid& nodes)
{
    for (auto _ : bench) {
        ComputeOutcome outcome;
        build(state, nodes, outcome);
        benchmark::DoNotOptimize(outcome.memoLines.data());
    }
}

void BM_PowersN8Decimal(benchmark::State& bench) { form<buildPowers>(bench, runge(8), MemoryGrid(9, 2)); }

void BM_PowersN8Fractions(benchmark::State& bench)
{
    MemoryGrid nodes(9, 2);
    const WorkbenchState state = cubicTable(8, nodes);
    form<buildPowers>(bench, state, nodes);
}

void BM_LagrangeN50Decimal(benchmark::State& bench) { form<buildLagrange>(bench, runge(50), MemoryGrid(51, 2)); }

void BM_LagrangeN50Table(benchmark::State& bench)
{
    MemoryGrid nodes(51, 2);
    const WorkbenchState state = cubicTable(50, nodes);
    form<buildLagrange>(bench, state, nodes);
}

// The whole command around BM_LagrangeN50Decimal.
void BM_ComputeLagrange50(benchmark::State& bench) { bench::computeCommandBench(bench, runge(50)); }

// One determinant of the nine of an 8-node power form.
void BM_GenerateN8(benchmark::State& bench)
{
    PowMatrixType v{};
    for (int i = 1; i <= 8; ++i) {
        const double x = static_cast<double>(runge(8).NodeX[i - 1]);
        v[i][1] = 1;
        for (int k = 2; k <= 8; ++k)
            v[i][k] = v[i][k - 1] * x;
    }
    for (auto _ : bench)
        benchmark::DoNotOptimize(Generate(v, 8));
}

// The text before wrapping: each line's break mark is repeated at the start
// of the next one, and a product mark "*" is not part of the text.
std::string unwrapped(const std::vector<std::string>& lines)
{
    std::string text = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (text.back() == '*')
            text.pop_back();
        text += lines[i].substr(1);
    }
    return text;
}

void BM_PerenosLagrangeN50(benchmark::State& bench)
{
    WorkbenchState state = runge(50);
    ComputeOutcome outcome;
    buildLagrange(state, MemoryGrid(51, 2), outcome);
    const std::string text = unwrapped(outcome.memoLines);
    bench.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : bench)
        benchmark::DoNotOptimize(Perenos(text).data());
}

// Eight monomials with the longest coefficient texts there are.
void BM_Perenos1PowersN8(benchmark::State& bench)
{
    std::string text;
    for (int k = 7; k >= 0; --k)
        text += "-1,23456789012345·(10^(-12))" + (k >= 2 ? "x^" + std::to_string(k) : k == 1 ? "x" : "");
    bench.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : bench)
        benchmark::DoNotOptimize(Perenos1(text).data());
}

}  // namespace

BENCHMARK(BM_PowersN8Decimal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PowersN8Fractions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GenerateN8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LagrangeN50Decimal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LagrangeN50Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeLagrange50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PerenosLagrangeN50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Perenos1PowersN8)->Unit(benchmark::kMicrosecond);
