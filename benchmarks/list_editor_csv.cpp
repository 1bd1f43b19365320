// Speed of the list editor's Open CSV on the largest file it takes: 9,999
// lines of two columns (numbers of up to 15 significant digits, both
// signs, some with exponents), read cell by cell as numbers and stored as
// list1 and list2 (goal: at most 100 us per line), and the same on 999
// lines. The counters are seconds per million lines, which Google
// Benchmark prints with an "s": read them as microseconds per line.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "apps/statistics/ListEditorCSV.h"
#include "benchmarks/support/BenchStatLists.h"

namespace {

std::vector<char> makeFile(uint32_t lines, std::mt19937& random) {
    std::string text;
    for (uint32_t i = 0; i < lines; ++i) {
        const long long a = static_cast<long long>(random() % 2000000000u) - 1000000000;
        const unsigned b = random() % 99999u;
        text += std::to_string(a) + "." + std::to_string(b) + "," + std::to_string(b) + ".25E-" +
                std::to_string(random() % 20u) + "\r\n";
    }
    return std::vector<char>(text.begin(), text.end());
}

double runOnce(uint32_t lines, std::mt19937& random) {
    const std::vector<char> file = makeFile(lines, random);
    const CSVModule csv;
    const auto start = std::chrono::steady_clock::now();
    CsvColumns columns;
    int badLine = 0;
    benchmark::DoNotOptimize(ReadCSVColumns(csv, file, columns, &badLine));
    benchmark::DoNotOptimize(StoreCSVColumns(columns));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenCsvTwoColumns(benchmark::State& state) {
    benchstat::Memory memory;
    std::mt19937 random(7);
    benchstat::measure(state, [&](uint32_t lines) { return runOnce(lines, random); });
}

} // namespace

BENCHMARK(BM_OpenCsvTwoColumns)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
