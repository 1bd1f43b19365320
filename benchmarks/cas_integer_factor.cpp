// Factoring of large integers on the entry line against its goals in a
// release build. A 30-digit product of two 15-digit primes under 2 s (the
// primality test and Pollard's rho method took about 0.6 s; elliptic curves
// take milliseconds); a factor of up to 20 digits in 1 s (2^128 + 1, whose
// 17-digit factor rho needed minutes for, and a product of two 20-digit
// primes). A prime below 2^63 is proved prime before any trial division:
// trial division by every odd number below 2^16 came first, with a break
// poll per divisor. The prime 2^89 - 1 and the prime 10^25 + 13 are only
// proved prime, which takes a few milliseconds. While curves run, the
// break key is polled at least every 0.1 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "benchmarks/support/BenchEntryLine.h"
#include "core/SystemHooks.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"

namespace {

// 987654321098771 * 876543210987659.
void BM_FactorSemiprime30Digits(benchmark::State& state) {
    benchRunTimedLine(state, "factor(865721689961753138517001067089)", 2000);
}
void BM_FactorMersennePrime89(benchmark::State& state) { benchRunTimedLine(state, "factor(2^89-1)", 0); }
void BM_FactorPrime10To25Plus13(benchmark::State& state) { benchRunTimedLine(state, "factor(10^25+13)", 0); }
void BM_FactorPrimeBelow2To63(benchmark::State& state) { benchRunTimedLine(state, "factor(2^63-25)", 1); }
// 59649589127497217 * 5704689200685129054721.
void BM_FactorFermat7(benchmark::State& state) { benchRunTimedLine(state, "factor(2^128+1)", 1000); }
// 735314225693652973 * 168149772622318121.
void BM_FactorSemiprime36Digits(benchmark::State& state) {
    benchRunTimedLine(state, "factor(123642919856343656535316195783423733)", 1000);
}
// 94432646676382363913 * 84646275075622883731.
void BM_FactorSemiprime40Digits(benchmark::State& state) {
    benchRunTimedLine(state, "factor(7993371786688166640948541164891729199403)", 1000);
}

// The longest stretch between two polls of the break key while a product
// of two 20-digit primes is split (longest_gap_ms), against 100 ms.
std::chrono::steady_clock::time_point g_lastPoll;
double g_longestGapMs = 0;

bool RecordPoll() {
    const auto now = std::chrono::steady_clock::now();
    g_longestGapMs = std::max(g_longestGapMs, std::chrono::duration<double, std::milli>(now - g_lastPoll).count());
    g_lastPoll = now;
    return false;
}

void BM_FactorBreakPollGap(benchmark::State& state) {
    BenchCalculator calculator;
    ShellHooks& hooks = shellHooks();
    bool (*savedBreak)() = hooks.breakRequested;
    const int wasRunning = IsQuandrelRunning();
    hooks.breakRequested = RecordPoll;
    SetQuandrelRunning(1);
    SysGlobalSet(kSysBusyPhase, 1);
    for (auto _ : state) {
        g_longestGapMs = 0;
        g_lastPoll = std::chrono::steady_clock::now();
        benchEvaluateLine("factor(4266220665422072055043843388158955640353)");
        RecordPoll();
    }
    SysGlobalSet(kSysBusyPhase, 0);
    SetQuandrelRunning(wasRunning);
    hooks.breakRequested = savedBreak;
    state.counters["longest_gap_ms"] = g_longestGapMs;
    state.counters["within_goal"] = g_longestGapMs <= 100 ? 1 : 0;
}

BENCHMARK(BM_FactorSemiprime30Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorMersennePrime89)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorPrime10To25Plus13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorPrimeBelow2To63)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorFermat7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorSemiprime36Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorSemiprime40Digits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorBreakPollGap)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
