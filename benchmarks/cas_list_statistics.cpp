// The list and statistics commands on 2,000 exact integers in a scrambled
// order: sortA, median and mean, and seq building 2,000 values. Each is
// timed per element (the items processed), so the figure reads directly
// as the cost of one element. Beside them the primality test of a prime
// just below 10^10, which needs the search beyond the small primes.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/IFunc.h"
#include "cas/linalg/ListArithmetic.h"
#include "cas/linalg/ListCommands.h"
#include "cas/linalg/OrderStatistics.h"
#include "cas/linalg/Statistics.h"

namespace {

constexpr int kElements = 2000;
constexpr uint8_t kSortA = 111;
constexpr uint8_t kMean = 100;
constexpr uint8_t kMedian = 101;

// Distinct integers up to 6 digits in an order far from sorted.
alg_expr_node* scrambled() {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_appender add(list);
    uint32_t x = 12345;
    for (int i = 0; i < kElements; ++i) {
        x = x * 1103515245u + 12345u;
        add.add(alg_from_long(static_cast<int32_t>((x >> 8) % 999983)));
    }
    return list;
}

void runUnary(benchmark::State& state, uint8_t tag, alg_expr_node* (*handler)(alg_expr_node*)) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* node = alg_create_unary(tag, scrambled());
        alg_delete(handler(node));
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_SortA(benchmark::State& state) { runUnary(state, kSortA, alg_sorta_main); }
void BM_Median(benchmark::State& state) { runUnary(state, kMedian, alg_median_main); }
void BM_Mean(benchmark::State& state) { runUnary(state, kMean, alg_mean_main); }

void BM_Seq(benchmark::State& state) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* node = alg_create_tagged(TAG_SEQ, 0);
        alg_append(node, alg_create_binary(TAG_POWER, alg_default_var(), alg_two()));
        alg_append(node, alg_default_var());
        alg_append(node, alg_one());
        alg_append(node, alg_from_long(kElements));
        alg_delete(alg_seq2_main(node));
    }
    state.SetItemsProcessed(state.iterations() * kElements);
}

void BM_IsPrimeNear1E10(benchmark::State& state) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* prime = alg_numeric_add(alg_numeric_multiply(alg_from_long(99999), alg_from_long(100000)),
                                               alg_from_long(99967));  // 9999999967
        alg_expr_node* list = alg_create_unary(TAG_LIST, prime);
        alg_delete(alg_ifunc_main(alg_create_binary(TAG_IFUNC, alg_from_long(3), list)));
    }
}

} // namespace

BENCHMARK(BM_SortA)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Median)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mean)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Seq)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IsPrimeNear1E10)->Unit(benchmark::kMillisecond);
