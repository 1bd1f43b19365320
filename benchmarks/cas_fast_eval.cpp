// The fast BCD evaluator as plotting uses it: one expression at 1000 points,
// the variable set in the table before each point. A cubic polynomial and a
// trigonometric expression, in radians.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/FastBcdEval.h"
#include "cas/kernel/Nodes.h"
#include "numbers/Cal.h"
#include "system/SetupFlags.h"

namespace {

constexpr int kPoints = 1000;

// Operands are appended in the order given, and that order carries meaning: {x, 3} under TAG_POWER
// is x^3, under TAG_DIVIDE x/3.
alg_expr_node* benchNode(uint8_t tag, std::initializer_list<alg_expr_node*> ops) {
    alg_expr_node* n = alg_create_tagged(tag, 0);
    for (alg_expr_node* op : ops) alg_append(n, op);
    return n;
}

alg_expr_node* benchX() { return exCreateSymbol("x"); }

// 3x^3 - 2x^2 + x - 7
alg_expr_node* benchPolynomial() {
    return benchNode(TAG_PLUS, {benchNode(TAG_TIMES, {alg_num(3), benchNode(TAG_POWER, {benchX(), alg_num(3)})}),
                                benchNode(TAG_TIMES, {alg_minus_two(), benchNode(TAG_POWER, {benchX(), alg_num(2)})}),
                                benchX(), alg_from_short(-7)});
}

// sin(x) cos(2x) + tan(x/3)
alg_expr_node* benchTrig() {
    return benchNode(TAG_PLUS,
                     {benchNode(TAG_TIMES, {benchNode(TAG_SIN, {benchX()}),
                                            benchNode(TAG_COS, {benchNode(TAG_TIMES, {alg_num(2), benchX()})})}),
                      benchNode(TAG_TAN, {benchNode(TAG_DIVIDE, {benchX(), alg_num(3)})})});
}

// -5 .. 4.99 in steps of 0.01.
std::vector<obcd> benchPoints() {
    std::vector<obcd> points(kPoints);
    obcd hundred;
    Cal_shortto_OBC(100, &hundred);
    // Each point is computed afresh from its integer, so no rounding error builds up along the
    // list: i = 0 gives -500/100 = -5, i = 999 gives 499/100 = 4.99. The division leaves its
    // quotient in points[i].
    for (int i = 0; i < kPoints; ++i) {
        Cal_shortto_OBC(static_cast<int16_t>(i - 500), &points[i]);
        Cal_div_OBC(&points[i], &hundred);
    }
    return points;
}

// Ties the CAS heap to a scope. Copying is deleted because each copy's destructor would call
// malloc_destroy again.
class BenchHeap {
public:
    BenchHeap() {
        CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
        malloc_ini();
        malloc_init();
        do_free_all();
    }
    ~BenchHeap() { malloc_destroy(); }
    BenchHeap(const BenchHeap&) = delete;
    BenchHeap& operator=(const BenchHeap&) = delete;
};

// Takes a builder instead of a finished tree, since nodes may only be created once the heap is set
// up. heap is declared first and so destroyed last, after the tree is deleted.
void evaluateAtPoints(benchmark::State& state, alg_expr_node* (*build)()) {
    BenchHeap heap;
    const int angle = GetGSETUP_FLAG(GSETUP_ANGLE);
    // The angle setting outlives this run, so the old value is put back at the end.
    SetGSETUP_FLAG(GSETUP_ANGLE, 1);
    alg_expr_node* tree = build();
    const std::vector<obcd> points = benchPoints();
    init_var_table();
    for (auto _ : state) {
        for (const obcd& x : points) {
            // Setting the variable is timed together with the evaluation.
            set_OBCD_var(0, "x", &x);
            clear_OBCD_var(1);
            benchmark::DoNotOptimize(OBCD_ex_evaluate(tree));
        }
    }
    // One iteration covers all 1000 points, so 1 ms per iteration means 1 µs per point.
    state.SetItemsProcessed(state.iterations() * kPoints);
    alg_delete(tree);
    SetGSETUP_FLAG(GSETUP_ANGLE, angle);
}

void BM_FastEvalPolynomial(benchmark::State& state) { evaluateAtPoints(state, benchPolynomial); }
void BM_FastEvalTrig(benchmark::State& state) { evaluateAtPoints(state, benchTrig); }

BENCHMARK(BM_FastEvalPolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FastEvalTrig)->Unit(benchmark::kMillisecond);

} // namespace
