// Factoring lines as the Main application takes them, each goal at most
// 1 s: products of three polynomials in three variables and a product in
// two whose expanded forms the multivariate factoriser splits; binomials
// x^n - 2 whose modular images split into many small factors, so that the
// recombination of factors has to prune its subsets; equations whose
// solving factors such a polynomial; a power of a sum plus a root; and an
// integer prime near 2^63, which trial division alone would take hours for.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/BenchCalculator.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/EntryLine.h"
#include "cas/kernel/ExternInterface.h"
#include "core/storage/MCSStore.h"
#include "system/SetupFlags.h"

namespace {

void runLine(benchmark::State& state, const char* text) {
    BenchCalculator calculator;
    for (auto _ : state) {
        do_free_all();
        alg_expr_node* tree = nullptr;
        int position = 0;
        const int code = extern_parseEx(text, &tree, std::malloc, EXTERN_PARSE_STATEMENT, &position, 1);
        int printed = 0;
        char* result = code ? nullptr : extern_as_string(tree, std::malloc, 0, &printed);
        std::free(result);
        extern_delete(tree, std::free);
        if (code) {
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
void BM_FactorThreeVariables2(benchmark::State& state) {
    runLine(state, "factor(expand((x^2*y-z^3+3)*(x*z^2+2*y^2-x)*(x^3+y*z-2*y)))");
}
void BM_FactorThreeVariables3(benchmark::State& state) {
    runLine(state, "factor(expand((2*x^2-y*z+5)*(x*y^2-3*z+1)*(x^2*z^2+y^3-4*x)))");
}
void BM_FactorThreeVariables4(benchmark::State& state) {
    runLine(state, "factor(expand((x*y*z+x^2-7)*(y^2*z-x*z^2+2)*(x^3*y-z^2+3*y)))");
}
void BM_FactorThreeVariables5(benchmark::State& state) {
    runLine(state, "factor(expand((x^4-y^2*z+x*z)*(3*y*z^2-x^2+1)*(x*y+y*z+z*x-1)))");
}
void BM_FactorTwoVariables(benchmark::State& state) {
    runLine(state, "factor(x^5*y^3-x^3*y^4+4*x^4*y-x^3*y^2+x*y^3-4*x^2*y^2-4*x^2+4*y)");
}
void BM_FactorXPower36Minus2(benchmark::State& state) { runLine(state, "factor(x^36-2)"); }
void BM_FactorXPower40Minus2(benchmark::State& state) { runLine(state, "factor(x^40-2)"); }
void BM_FactorXPower60Minus2(benchmark::State& state) { runLine(state, "factor(x^60-2)"); }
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
BENCHMARK(BM_SolveCosPower40)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SolveSinOfRootPower)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorSumPowerPlusRoot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactorPrimeNear2To63)->Unit(benchmark::kMillisecond);

} // namespace
