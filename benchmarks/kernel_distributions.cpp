// Speed of the distribution functions that the distribution graphs evaluate
// once per pixel, in the default decimal arithmetic (number mode 1). Goals:
// a normal cumulative probability at most 20 µs; a t, F or binomial one
// (the incomplete beta function inside) at most 0.2 ms; an inverse t or F
// at most 5 ms; the 1000-value binomial table at most 50 ms.
//
// At large parameters (the uniform expansion of the incomplete gamma
// function, the hypergeometric walk from the mode): a Poisson or chi-square
// cumulative probability at λ or df up to 1E+9 at most 0.2 ms, an inverse
// of a tail of 1E-15 at most 5 ms, a hypergeometric cumulative probability
// for populations up to 1E+6 at most 100 ms. On the sanitizer build, before
// these: hypergeoCDf(0,2000,4000,4000,100000) had not ended after 120 s
// (cas-eval), poissonCDf(1E+5,1E+5) and chiCDf(0,1E+5,1E+5) were wrong in
// the second digit; after: 0.36 ms for the Poisson value at 1E+5 and at
// 1E+9, 0.22 ms for the chi-square one, 3.5 ms for the hypergeometric one
// from 0 to 5000 at N = 1E+5 and 28 ms at 1E+6. The binomial table, each
// value its own density, went from 2.2 ms to 148 ms there.
//
// The binomial table and the two far-tail inverses print their quickest
// round against the goal (best_ms, within_goal). Release build on the
// shared machine, mean times: the table 29 ms, the inverse chi-square of
// 1E-15 5.2 ms (over its goal) and the inverse t of 1E-10 0.81 ms before
// the one-step product and quotient of the number kernel; 23 ms, 3.2 ms
// and 0.63 ms after.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "kernel/distributions/ContinuousEntries.h"
#include "kernel/distributions/DiscreteRanges.h"
#include "kernel/distributions/Hypergeometric.h"
#include "kernel/distributions/InverseContinuous.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Primitives.h"

namespace {

using kernum::K;

// Runs body once per iteration and reports the quickest round against the
// goal (best_ms, within_goal), so that a moment the shared machine spends
// elsewhere does not count.
template <typename Body>
void timedRounds(benchmark::State& state, double goalMs, Body body) {
    double best = 1e300;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        body();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["best_ms"] = best;
    state.counters["within_goal"] = best <= goalMs ? 1 : 0;
}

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
    timedRounds(state, 50, [&] {
        benchmark::DoNotOptimize(nbxpl(K("999"), K("0.43"), &table));
        benchmark::DoNotOptimize(values.back());
    });
}
BENCHMARK(BinomialTable)->Unit(benchmark::kMillisecond);

void PoissonCumulativeLarge(benchmark::State& state) {
    alg_set_obcd_mode(1);
    const obcd mean = state.range(0) == 0 ? K("100000") : K("1000000000");
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(npxp(nullptr, mean, mean, &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(PoissonCumulativeLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ChiCumulativeLarge(benchmark::State& state) {
    alg_set_obcd_mode(1);
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(nxxp(K("0"), K("100000"), K("100000"), &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(ChiCumulativeLarge)->Unit(benchmark::kMicrosecond);

void PoissonUpperTail(benchmark::State& state) {
    alg_set_obcd_mode(1);
    const obcd lower = K("1000250000");
    for (auto _ : state) {
        obcd p{};
        benchmark::DoNotOptimize(npxp(&lower, K("1E+10"), K("1000000000"), &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(PoissonUpperTail)->Unit(benchmark::kMicrosecond);

void InverseChiFarTail(benchmark::State& state) {
    alg_set_obcd_mode(1);
    timedRounds(state, 5, [] {
        obcd x{};
        benchmark::DoNotOptimize(pxx(K("1E-15"), K("10"), &x));
        benchmark::DoNotOptimize(x);
    });
}
BENCHMARK(InverseChiFarTail)->Unit(benchmark::kMillisecond);

void InverseTFarTail(benchmark::State& state) {
    alg_set_obcd_mode(1);
    timedRounds(state, 5, [] {
        obcd t{};
        benchmark::DoNotOptimize(pxt(K("1E-10"), K("1"), &t));
        benchmark::DoNotOptimize(t);
    });
}
BENCHMARK(InverseTFarTail)->Unit(benchmark::kMillisecond);

// hypergeoCDf(0, 5000, 10000, 10000, 100000), and the widest spread at
// 1E+6: n = M = 500000, N = 1000000, to the median.
void HypergeometricCumulative(benchmark::State& state) {
    alg_set_obcd_mode(1);
    const bool million = state.range(0) != 0;
    const obcd lower = K("0");
    for (auto _ : state) {
        obcd p{};
        if (million)
            benchmark::DoNotOptimize(nhgc(&lower, K("250000"), K("500000"), &p, K("500000"), K("1000000")));
        else
            benchmark::DoNotOptimize(nhgc(&lower, K("5000"), K("10000"), &p, K("10000"), K("100000")));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(HypergeometricCumulative)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
