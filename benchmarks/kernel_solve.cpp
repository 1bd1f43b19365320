// The kernel's numeric solvers on CAS expressions, each point evaluated
// through the CAS substitution as the CAS's commands run them: the integral
// of e^(-x^2) from 0 to 1 (goal: 50 ms), the seven roots of sin(x) = x/10
// (goal: 0.5 s), and fMin of x^2 - 2x over a range of width 1000 (goal:
// 0.2 s).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/FlatTree.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "core/storage/MCSStore.h"
#include "kernel/solve/Fminmax.h"
#include "kernel/solve/Integral.h"
#include "kernel/solve/SolveMulti.h"
#include "numbers/Cal.h"
#include "system/SetupFlags.h"

namespace {

// Appends the operands in the order given, so for a power the base comes first, then the exponent.
// The result belongs to the caller, which here hands it on to another benchNode or to benchFlat.
alg_expr_node* benchNode(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
    alg_expr_node* n = alg_create_tagged(tag, 0);
    for (alg_expr_node* op : ops) alg_append(n, op);
    return n;
}

alg_expr_node* benchX() { return exCreateSymbol("x"); }

// Turns a tree into the flat bytes the solvers read, and uses the tree up: it is deleted here, so
// a caller must not touch it afterwards. The size is held in 16 bits, which limits an expression
// to 65535 bytes.
std::vector<uint8_t> benchFlat(alg_expr_node* tree) {
    const uint16_t size = alg_sizeofW(tree);
    std::vector<uint8_t> out(size);
    alg_serialize(&tree, out.data(), size);
    alg_delete(tree);
    return out;
}

// Gives n times ten to the power shift: benchValue(1, -5) is 0.00001. Both arguments are narrowed
// to 16 bits, so n must stay within -32768..32767.
obcd benchValue(int n, int shift = 0) {
    obcd x;
    Cal_shortto_OBC(static_cast<int16_t>(n), &x);
    Cal_shift_OBC(&x, static_cast<int16_t>(shift));
    return x;
}

void BM_IntegralGaussian(benchmark::State& state) {
    BenchCalculator calculator;
    // e^(-x^2)
    const std::vector<uint8_t> f = benchFlat(
        benchNode(TAG_POWER, {alg_e(), benchNode(TAG_TIMES, {alg_minus_one(), benchNode(TAG_POWER, {benchX(), alg_num(2)})})}));
    const std::vector<uint8_t> x = benchFlat(benchX());
    // The expressions, limits and tolerance are prepared before the loop, so only the integration
    // itself is timed.
    const obcd lower = benchValue(0), upper = benchValue(1), tolerance = benchValue(1, -5);
    for (auto _ : state) {
        cbcd out;
        const int e = Cal_Integral(f.data(), x.data(), &lower, &upper, &tolerance, 1, 1, &out);
        if (e) state.SkipWithError("integration failed");
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_IntegralGaussian)->Unit(benchmark::kMillisecond);

// The difference is built as a sum with a factor of -1. Since |sin(x)| is at most 1, every root
// has |x| at most 10: 0, and about 2.85, 7.07 and 8.42 with their negatives, which makes seven.
void BM_SolveSevenRoots(benchmark::State& state) {
    BenchCalculator calculator;
    // sin(x) - x/10
    const std::vector<uint8_t> f = benchFlat(benchNode(
        TAG_PLUS, {benchNode(TAG_SIN, {benchX()}),
                   benchNode(TAG_TIMES, {alg_minus_one(), benchNode(TAG_DIVIDE, {benchX(), alg_num(10)})})}));
    // The solver takes the two sides of the equation as separate expressions; the right side is 0.
    const std::vector<uint8_t> zero = benchFlat(alg_num(0));
    const std::vector<uint8_t> x = benchFlat(benchX());
    obcd lower, upper;
    Cal_setinfm_OBC(&lower);
    Cal_setinfp_OBC(&upper);
    const obcd tolerance = benchValue(1, -10);
    for (auto _ : state) {
        // Start, roots and count are set up anew for each round, so no round begins from the
        // results of the one before.
        obcd start = benchValue(0), roots[10];
        int32_t count = 0;
        const int e = Cal_Solve_w_ConditionMulti(f.data(), zero.data(), x.data(), &lower, &upper, 1, 1, &start, roots,
                                                 &count, &tolerance, 1);
        if (e || count != 7) state.SkipWithError("not the seven roots");
    }
}
BENCHMARK(BM_SolveSevenRoots)->Unit(benchmark::kMillisecond);

// x^2 - 2x is (x - 1)^2 - 1, so the least value is -1 at x = 1, well inside -500..500.
void BM_FminWideRange(benchmark::State& state) {
    BenchCalculator calculator;
    // x^2 - 2x
    const std::vector<uint8_t> f = benchFlat(benchNode(
        TAG_PLUS, {benchNode(TAG_POWER, {benchX(), alg_num(2)}), benchNode(TAG_TIMES, {alg_num(-2), benchX()})}));
    const std::vector<uint8_t> x = benchFlat(benchX());
    const obcd lower = benchValue(-500), upper = benchValue(500), precision = benchValue(4);
    for (auto _ : state) {
        obcd at, value;
        const int e = Cal_Fminmax(0, f.data(), x.data(), &lower, &upper, &precision, 1, 1, &at, &value);
        if (e) state.SkipWithError("fMin failed");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FminWideRange)->Unit(benchmark::kMillisecond);

} // namespace
