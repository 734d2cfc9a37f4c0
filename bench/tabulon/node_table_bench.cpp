// Reading node tables from hostile pastes and files: what the window waits
// for before it shows its message.  A paste above the size limit, a cell
// of almost a megabyte (quoted short in the message) and a file of one
// line just under the limit.
#include "core/nodes/node_table.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace tabulon;

void paste(benchmark::State& bench, const std::string& text)
{
    for (auto _ : bench) {
        const NodeTableReading reading = readNodeTable(text);
        benchmark::DoNotOptimize(reading.message.data());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
}

void openFile(benchmark::State& bench, const std::string& bytes)
{
    const std::string path = "/tmp/node_table_bench_" + std::to_string(::getpid()) + ".csv";
    std::ofstream(path, std::ios::binary) << bytes;
    for (auto _ : bench) {
        const NodeTableReading reading = readNodeTableFile(path);
        benchmark::DoNotOptimize(reading.message.data());
    }
    std::remove(path.c_str());
}

const std::string kTenMegabytes(10'000'000, '1');
const std::string kLongCell = "1;" + std::string(1'000'000, 'x');
const std::string kSemicolonLine = [] {
    std::string line;
    while (line.size() < 1'000'000)
        line += "1;";
    return line;
}();

BENCHMARK_CAPTURE(paste, ten_megabytes, kTenMegabytes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paste, one_cell_of_a_megabyte, kLongCell)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openFile, one_line_of_500000_cells, kSemicolonLine)->Unit(benchmark::kMillisecond);

}  // namespace
