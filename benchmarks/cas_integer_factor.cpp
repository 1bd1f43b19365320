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
//
// Products of two primes of 30 to 40 digits go to the quadratic sieve. The
// elliptic curves took 13 times the other CAS's time (its own sieve) for
// the 36-digit one; the goal is 3 times, so the sieve must take at most
// 3/13 of what the curves take for the same number, both timed here
// (sieve_ms, curves_ms, ratio, within_goal).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "benchmarks/support/BenchEntryLine.h"
#include "cas/kernel/BigInt.h"
#include "cas/linalg/EllipticFactor.h"
#include "cas/linalg/QuadraticSieve.h"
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

ip_integer* decimal(const char* text) {
    ip_integer* x = ip_integer_from_byte(0);
    for (const char* c = text; *c; ++c) x = ip_integer_plus_byte(ip_integer_times_byte(x, 10), static_cast<uint8_t>(*c - '0'));
    return x;
}

// The quickest of `rounds` runs of one way of finding a divisor of text's
// number, in ms.
double quickestDivisor(ip_integer* (*find)(const ip_integer*), const char* text, int rounds) {
    double best = 1e300;
    for (int i = 0; i < rounds; ++i) {
        do_free_all();
        ip_integer* n = decimal(text);
        const auto t0 = std::chrono::steady_clock::now();
        ip_delete(find(n));
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        ip_delete(n);
    }
    return best;
}

void sieveAgainstCurves(benchmark::State& state, const char* text, double goalRatio) {
    BenchCalculator calculator;
    double sieve = 0, curves = 0;
    for (auto _ : state) {
        sieve = quickestDivisor(qs_find_divisor, text, 5);
        curves = quickestDivisor(ecm_find_divisor, text, 2);
    }
    state.counters["sieve_ms"] = sieve;
    state.counters["curves_ms"] = curves;
    state.counters["ratio"] = sieve / curves;
    if (goalRatio > 0) state.counters["within_goal"] = sieve <= goalRatio * curves ? 1 : 0;
}

void BM_SieveAgainstCurves36Digits(benchmark::State& state) {
    sieveAgainstCurves(state, "123642919856343656535316195783423733", 3.0 / 13.0);
}
void BM_SieveAgainstCurves40Digits(benchmark::State& state) {
    sieveAgainstCurves(state, "7993371786688166640948541164891729199403", 0);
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
BENCHMARK(BM_SieveAgainstCurves36Digits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SieveAgainstCurves40Digits)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FactorBreakPollGap)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
