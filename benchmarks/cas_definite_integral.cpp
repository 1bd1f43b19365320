// Definite integrals that only the numeric fallback settles, typed on the
// entry line as the Main application runs it: e^(-x^2) over the whole real
// line (two pieces split near 0) and sin(x)/x from 0 to 10, after the
// symbolic strategies have given up on both. Goal: under 100 ms per
// integral in the release build.
//
// Periodic integrands over ranges of many periods: |sin(x)| from 0 to 3200
// (1018 zeros) and 1/(2+sin(x)) from 0 to 7000 (1114 jumps of its
// antiderivative), taken as one period times the count plus the rest.
// Goal: under 1 s each. On the sanitizer build they took 6.2 s for a wrong
// value (the zeros past the thousandth were dropped) and 21 s ending in
// "Insufficient Memory" (cas-eval, start-up included); this benchmark now
// gives 38 ms and 252 ms for the exact values there.
//
// Integrable singularities at the bounds, settled to every shown digit:
// e^x/sqrt(1-x^2) over -1..1 (from both ends, each moved to 0) and x^x
// over 0..1. Goal: under 1 s and 100 ms in the release build. On the
// sanitizer build: 4.3 s (most of it the symbolic attempts first; before,
// 5.9 s for 3.977461739, wrong from the 7th digit) and 16 ms. The whole
// line of e^(-x^2), each half now through x = c + 1/u: 71 ms there
// (25 ms through arctan).
//
// Ranges to infinity that oscillate, taken half period after half period
// with the sums extrapolated, every digit shown proven: the product
// sin(x)/x·sin(x/3)/(x/3)·sin(x/5)/(x/5) over 0..infinity (four single
// frequencies beyond 13.5) and x·e^(-x^2)·sin(x) over the whole line. Goal:
// under 1 s and 100 ms in the release build. Through x = c + 1/u they took
// 1057 ms and 40 ms there for 1.57079636 (pi/2 = 1.570796327) and
// 0.6901942236 (0.6901942235); now 313 ms and 46 ms for the right digits.
// The six factors up to sin(x/11)/(x/11), whose 64 exponential terms the
// residues once left to the whole symbolic search and the numeric value
// (1.3 to 1.4 s in this benchmark, 2.3 to 2.6 s on a busier machine):
// goal under 2 s in the release build, the three factors beside it in the
// same run; now 0.61 s (75 ms for the three).
//
// The graph's integrals are the five-operand form with the tolerance
// 1/100000, now taken until the error proves the ten digits shown, which
// the error estimate of a piece grants only one halving later than the
// tolerance did: a smooth sum of an exponential, a wave and a line over
// -1..2 (62 points before, 122 now) and sin(x)/x over 1..30. Goal: under 10
// ms each in the release build; measured there 1.2 and 0.9 ms before, 2.6
// and 1.6 ms now.
//
// A slow tail whose integrand overflows far out (x^4 in ln(1 + x^4) past
// 1E250) and a line of two integrals whose symbolic searches run out of
// their budget: ln(1 + x^4)/(1 + x^2) over 3..infinity and
// ∫(sin(x)·e^(x^2),x,0,1) + ∫(sin(x)·e^(x^2),x,0,1). Goal: under 1 s each
// in the release build. Before, the first ended unevaluated after the whole
// budget of pieces twice over (1487 ms), and the second in "Insufficient
// Memory"; now 480 ms and 326 ms (both on a machine busy with other builds).
//
// Frullani integrals whose known values the numeric value confirms:
// (arctan(2x) - arctan(x))/x over 0..infinity, whose tail through x = c +
// 1/u meets values that carry noise of their own far out (the last digits
// of the two arctangents cancel), and (cos(x) - cos(3x))/x from infinity
// down to 0, a wave of two frequencies with +infinity as the lower bound.
// Goal: under 1 s and 100 ms in the release build, the whole line of
// e^(-x^2) above as the reference of the same run. Before, 1.97 s (the tail
// spent its whole budget of pieces twice before the arctangent map took
// over) and 2.4 s (the terms' split lay below 0, through their poles); in
// cas-eval now 0.60 s and 30 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"

namespace {

void runLine(benchmark::State& state, const char* text) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        if (code) state.SkipWithError("the integral was refused");
        extern_delete(tree, std::free);
    }
}

void BM_DefiniteGaussianWholeLine(benchmark::State& state) {
    runLine(state, "\xEE\x53(\xEE\x02^(-x^2),x,-\xEE\x05,\xEE\x05)");
}
void BM_DefiniteSincToTen(benchmark::State& state) { runLine(state, "\xEE\x53(sin(x)/x,x,0,10)"); }

void BM_DefiniteAbsSineOverManyPeriods(benchmark::State& state) {
    runLine(state, "\xEE\x53(abs(sin(x)),x,0,3200)");
}
void BM_DefiniteReciprocalOverManyPeriods(benchmark::State& state) {
    runLine(state, "\xEE\x53(1/(2+sin(x)),x,0,7000)");
}

void BM_DefiniteSingularBothEnds(benchmark::State& state) {
    runLine(state, "\xEE\x53(\xEE\x02^x/\xEE\x50(1-x^2),x,-1,1)");
}
void BM_DefiniteXToTheX(benchmark::State& state) { runLine(state, "\xEE\x53(x^x,x,0,1)"); }

void BM_DefiniteSineProductToInfinity(benchmark::State& state) {
    runLine(state, "\xEE\x53(sin(x)/x*sin(x/3)/(x/3)*sin(x/5)/(x/5),x,0,\xEE\x05)");
}
void BM_DefiniteSixSineProductToInfinity(benchmark::State& state) {
    runLine(state, "\xEE\x53(sin(x)/x*sin(x/3)/(x/3)*sin(x/5)/(x/5)*sin(x/7)/(x/7)*sin(x/9)/(x/9)*sin(x/11)/(x/11),x,0,"
                   "\xEE\x05)");
}
void BM_DefiniteGaussianSineWholeLine(benchmark::State& state) {
    runLine(state, "\xEE\x53(x*\xEE\x02^(-x^2)*sin(x),x,-\xEE\x05,\xEE\x05)");
}

void BM_DefiniteTailOverflowingFarOut(benchmark::State& state) {
    runLine(state, "\xEE\x53(ln(1+x^4)/(1+x^2),x,3,\xEE\x05)");
}
void BM_DefiniteTwoAbandonedSearches(benchmark::State& state) {
    runLine(state, "\xEE\x53(sin(x)*\xEE\x02^(x^2),x,0,1)+\xEE\x53(sin(x)*\xEE\x02^(x^2),x,0,1)");
}

void BM_DefiniteFrullaniArctangents(benchmark::State& state) {
    runLine(state, "\xEE\x53((tan\xED\xFC(2x)-tan\xED\xFC(x))/x,x,0,\xEE\x05)");
}
void BM_DefiniteFrullaniWavesFromInfinity(benchmark::State& state) {
    runLine(state, "\xEE\x53((cos(x)-cos(3x))/x,x,\xEE\x05,0)");
}

void BM_GraphIntegralSmooth(benchmark::State& state) {
    runLine(state, "\xEE\x53(\xEE\x02^(-x^2)*sin(3x)+x,x,-1,2,1/100000)");
}
void BM_GraphIntegralWaves(benchmark::State& state) { runLine(state, "\xEE\x53(sin(x)/x,x,1,30,1/100000)"); }

BENCHMARK(BM_DefiniteGaussianWholeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteSincToTen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteAbsSineOverManyPeriods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteReciprocalOverManyPeriods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteSingularBothEnds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteXToTheX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteSineProductToInfinity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteSixSineProductToInfinity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteGaussianSineWholeLine)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteTailOverflowingFarOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteTwoAbandonedSearches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteFrullaniArctangents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefiniteFrullaniWavesFromInfinity)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphIntegralSmooth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphIntegralWaves)->Unit(benchmark::kMillisecond);

} // namespace
