// Speed of the distribution functions that the distribution graphs evaluate
// once per pixel, in the default decimal arithmetic (number mode 1). Goals:
// a normal cumulative probability at most 20 µs; a t, F or binomial one
// (the incomplete beta function inside) at most 0.2 ms; an inverse t or F
// at most 5 ms; the 1000-value binomial table at most 50 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/InverseContinuous.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Primitives.h"

namespace {

using kernum::K;

void NormalCumulative(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(nnxp(K("-1.2345"), K("0.6789"), K("1.5"), K("0.25"), &p, nullptr, nullptr));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(NormalCumulative)->Unit(benchmark::kMicrosecond);

void TCumulative(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(ntxp(K("-0.75"), K("2.125"), K("23.5"), &p, nullptr, nullptr));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(TCumulative)->Unit(benchmark::kMicrosecond);

void FCumulative(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(nfxp(K("0.4"), K("2.75"), K("7"), K("19"), &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(FCumulative)->Unit(benchmark::kMicrosecond);

void BinomialCumulative(benchmark::State& state) {
    alg_set_obcd_mode(1);
    const obcd lower = K("37");
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(nbxp(&lower, K("52"), K("120"), &p, K("0.37")));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BinomialCumulative)->Unit(benchmark::kMicrosecond);

void InverseT(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd t{};
        benchmark::DoNotOptimize(pxt(K("0.0375"), K("17"), &t));
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(InverseT)->Unit(benchmark::kMillisecond);

void InverseF(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd x{};
        benchmark::DoNotOptimize(pxf(K("0.0375"), K("6"), K("28"), &x));
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(InverseF)->Unit(benchmark::kMillisecond);

void BinomialTable(benchmark::State& state) {
    alg_set_obcd_mode(1);
    std::vector<obcd> values(1000);
    obcd* table = values.data();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nbxpl(K("999"), K("0.43"), &table));
        benchmark::DoNotOptimize(values.back());
    }
}
BENCHMARK(BinomialTable)->Unit(benchmark::kMillisecond);

} // namespace
