// Factoring lines as the Main application takes them, each goal at most
// 1 s: products of three polynomials in three variables and a product in
// two whose expanded forms the multivariate factoriser splits; binomials
// x^n - 2 whose modular images split into many small factors, so that the
// recombination of factors has to prune its subsets; equations whose
// solving factors such a polynomial; a power of a sum plus a root; and an
// integer prime near 2^63, which trial division alone would take hours for.
//
// Tighter goals in the release build (best_ms, within_goal): the factoring
// of the expanded texts of ThreeVariables2-5 at most 10 ms each; x^80-1 at
// most 0.5 ms, its cost growing no faster than n log n in the degree from
// x^40-1 (XPowerMinus1Growth: ratio of the two times against that of
// n log n).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "benchmarks/support/BenchCalculator.h"
#include "benchmarks/support/BenchEntryLine.h"

namespace {

void runLine(benchmark::State& state, const char* text) {
    BenchCalculator calculator;
    for (auto _ : state) {
        if (!benchEvaluateLine(text)) {
            state.SkipWithError("the line was refused");
            break;
        }
    }
}

// -(x^2*y-2*z)*(x^2+2*y*z^2-z)*(x*y^2*z^2-2*y+4) expanded.
void BM_FactorThreeVariables1(benchmark::State& state) {
    runLine(state, "factor(-x^5*y^3*z^2+2*x^4*y^2-4*x^4*y-2*x^3*y^4*z^4+x^3*y^3*z^3+2*x^3*y^2*z^3+4*x^2*y^3*z^2-8*x^2*y^2*z^2"
                   "-2*x^2*y^2*z+8*x^2*z+4*x*y^3*z^5-2*x*y^2*z^4-8*y^2*z^3+16*y*z^3+4*y*z^2-8*z^2)");
}
// (x^2*y-z^3+3)*(x*z^2+2*y^2-x)*(x^3+y*z-2*y) expanded.
void BM_FactorThreeVariables2(benchmark::State& state) {
    benchRunTimedLine(state, "factor(x^6*y*z^2-x^4*z^5-x*y*z^6+2*x^5*y^3-x^3*y^2*z^3-x^6*y+2*x*y*z^5+x^4*z^3+2*x^2*y^4*z-2*y^3*z^4"
                             "-2*x^3*y^2*z^2+3*x^4*z^2-4*x^2*y^4+x*y*z^4-x^3*y^2*z+4*y^3*z^3+8*x^3*y^2+x*y*z^3-3*x^4+6*y^3*z"
                             "-6*x*y*z^2-12*y^3-3*x*y*z+6*x*y)", 10);
}
// (2*x^2-y*z+5)*(x*y^2-3*z+1)*(x^2*z^2+y^3-4*x) expanded.
void BM_FactorThreeVariables3(benchmark::State& state) {
    benchRunTimedLine(state, "factor(2*x^5*y^2*z^2-x^3*y^3*z^3-x*y^6*z+2*x^3*y^5-6*x^4*z^3+3*x^2*y*z^4+5*x^3*y^2*z^2+5*x*y^5-8*x^4*y^2"
                             "+2*x^4*z^2+3*y^4*z^2-2*x^2*y^3*z-x^2*y*z^3-y^4*z+2*x^2*y^3-15*x^2*z^3+24*x^3*z-15*y^3*z-20*x^2*y^2"
                             "+5*x^2*z^2-12*x*y*z^2-8*x^3+5*y^3+4*x*y*z+60*x*z-20*x)", 10);
}
// (x*y*z+x^2-7)*(y^2*z-x*z^2+2)*(x^3*y-z^2+3*y) expanded.
void BM_FactorThreeVariables4(benchmark::State& state) {
    benchRunTimedLine(state, "factor(-x^5*y^2*z^3+x^4*y^4*z^2-x^6*y*z^2+x^5*y^3*z+x^2*y*z^5-x*y^3*z^4+2*x^4*y^2*z+7*x^4*y*z^2+3*x*y^4*z^2"
                             "+x^3*z^4-7*x^3*y^3*z-4*x^2*y^2*z^3+2*x^5*y-3*x^3*y*z^2+3*x^2*y^3*z-7*x*z^4+7*y^2*z^3-2*x*y*z^3"
                             "-14*x^3*y-21*y^3*z-2*x^2*z^2+6*x*y^2*z+21*x*y*z^2+6*x^2*y+14*z^2-42*y)", 10);
}
// (x^4-y^2*z+x*z)*(3*y*z^2-x^2+1)*(x*y+y*z+z*x-1) expanded.
void BM_FactorThreeVariables5(benchmark::State& state) {
    benchRunTimedLine(state, "factor(3*x^5*y*z^3+3*x^5*y^2*z^2+3*x^4*y^2*z^3-x^7*y-x^7*z-x^6*y*z-3*y^4*z^4-3*x*y^4*z^3-3*x*y^3*z^4"
                             "-3*x^4*y*z^2+3*x^2*y*z^4+3*x*y^2*z^4+x^3*y^3*z+x^3*y^2*z^2+x^2*y^3*z^2+3*x^2*y^2*z^3+x^6+x^5*y+x^5*z"
                             "-x^4*z^2-x^3*y*z^2+3*y^3*z^3-y^3*z^2-x*y^3*z-3*x*y*z^3-x^2*y^2*z-x*y^2*z^2-x^4+x^3*z+x^2*z^2+x^2*y*z"
                             "+x*y*z^2+y^2*z-x*z)", 10);
}
void BM_FactorTwoVariables(benchmark::State& state) {
    runLine(state, "factor(x^5*y^3-x^3*y^4+4*x^4*y-x^3*y^2+x*y^3-4*x^2*y^2-4*x^2+4*y)");
}
void BM_FactorXPower36Minus2(benchmark::State& state) { runLine(state, "factor(x^36-2)"); }
void BM_FactorXPower40Minus2(benchmark::State& state) { runLine(state, "factor(x^40-2)"); }
void BM_FactorXPower60Minus2(benchmark::State& state) { runLine(state, "factor(x^60-2)"); }
void BM_FactorXPower40Minus1(benchmark::State& state) { benchRunTimedLine(state, "factor(x^40-1)", 0); }
void BM_FactorXPower80Minus1(benchmark::State& state) { benchRunTimedLine(state, "factor(x^80-1)", 0.5); }

// Both lines in one run, each at its quickest of the rounds, taken in turn.
void BM_FactorXPowerMinus1Growth(benchmark::State& state) {
    BenchCalculator calculator;
    const char* lines[2] = {"factor(x^40-1)", "factor(x^80-1)"};
    double best[2] = {1e300, 1e300};
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            const bool done = benchEvaluateLine(lines[k]);
            const auto t1 = std::chrono::steady_clock::now();
            best[k] = std::min(best[k], std::chrono::duration<double, std::milli>(t1 - t0).count());
            if (!done) {
                state.SkipWithError("the line was refused");
                return;
            }
        }
    }
    const double ratio = best[1] / best[0];
    const double nLogN = 80 * std::log(80.0) / (40 * std::log(40.0));
    state.counters["ratio"] = ratio;
    state.counters["n_log_n_ratio"] = nLogN;
    state.counters["within_goal"] = ratio <= nLogN && best[1] <= 0.5 ? 1 : 0;
}
void BM_SolveCosPower40(benchmark::State& state) { runLine(state, "solve(cos(x)^40=2,x)"); }
void BM_SolveSinOfRootPower(benchmark::State& state) { runLine(state, "solve(sin((x^2)^(5/6))=0,x)"); }
void BM_FactorSumPowerPlusRoot(benchmark::State& state) { runLine(state, "factor((x+2*y)^6+\xEE\x50(2))"); }
void BM_FactorPrimeNear2To63(benchmark::State& state) { runLine(state, "factor(9223372036854775783)"); }

BENCHMARK(BM_FactorThreeVariables1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorThreeVariables2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorThreeVariables3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorThreeVariables4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorThreeVariables5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorTwoVariables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorXPower36Minus2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorXPower40Minus2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorXPower60Minus2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorXPower40Minus1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorXPower80Minus1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorXPowerMinus1Growth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveCosPower40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveSinOfRootPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorSumPowerPlusRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorPrimeNear2To63)->Unit(benchmark::kMillisecond);

} // namespace
