// The heavy matrix commands on the entry line, against their goals in a
// release build: det of a 10 x 10 integer matrix under 50 ms (fraction-free
// elimination), rref of a 10 x 10 integer matrix under 100 ms (division-free
// elimination and normalisation), eigVl of a full 8 x 8 decimal matrix
// under 1 s (Hessenberg reduction and Francis steps), and det of the 6 x 6
// and 8 x 8 matrices with a, b, c, ... on the diagonal and 1 elsewhere
// under 1 s (expansion by minors). Those two ended in Insufficient Memory
// (the 6 x 6 after 3 s), as the elimination's quotients never cancelled;
// they now take about 11 ms and 125 ms.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

#define INT10                                                                                                       \
    "[[3,1,4,1,5,9,2,6,5,3][5,8,9,7,9,3,2,3,8,4][6,2,6,4,3,3,8,3,2,7][9,5,0,2,8,8,4,1,9,7][1,6,9,3,9,9,3,7,5,1]" \
    "[0,5,8,2,0,9,7,4,9,4][4,5,9,2,3,0,7,8,1,6][4,0,6,2,8,6,2,0,8,9][9,8,6,2,8,0,3,4,8,2][5,3,4,2,1,1,7,0,6,7]]"

#define DEC8                                                                                          \
    "[[1.1,2.3,3.2,4.7,5.1,6.9,7.3,8.2][2.5,1.4,3.3,4.1,5.7,6.2,7.8,9.1][3.6,3.2,1.9,4.4,5.3,6.1,7.2,1.5]" \
    "[4.3,4.7,4.2,1.1,5.6,6.8,7.9,2.2][5.2,5.9,5.1,5.3,1.7,6.6,7.4,3.9][6.8,6.1,6.3,6.4,6.2,1.3,7.7,4.6]" \
    "[7.4,7.2,7.5,7.6,7.1,7.9,1.2,5.8][8.3,9.6,1.7,2.9,3.1,4.8,5.5,1.9]]"

#define SYM6 "[[a,1,1,1,1,1][1,b,1,1,1,1][1,1,c,1,1,1][1,1,1,d,1,1][1,1,1,1,f,1][1,1,1,1,1,g]]"
#define SYM8                                                                                              \
    "[[a,1,1,1,1,1,1,1][1,b,1,1,1,1,1,1][1,1,c,1,1,1,1,1][1,1,1,d,1,1,1,1][1,1,1,1,f,1,1,1][1,1,1,1,1,g,1,1]" \
    "[1,1,1,1,1,1,h,1][1,1,1,1,1,1,1,k]]"

void BM_DeterminantInteger10(benchmark::State& state) { benchRunTimedLine(state, "det(" INT10 ")", 50); }
void BM_DeterminantSymbolic6(benchmark::State& state) { benchRunTimedLine(state, "det(" SYM6 ")", 1000); }
void BM_DeterminantSymbolic8(benchmark::State& state) { benchRunTimedLine(state, "det(" SYM8 ")", 1000); }
void BM_RrefInteger10(benchmark::State& state) { benchRunTimedLine(state, "rref(" INT10 ")", 100); }
void BM_EigenvaluesDecimal8(benchmark::State& state) { benchRunTimedLine(state, "eigVl(" DEC8 ")", 1000); }

BENCHMARK(BM_DeterminantInteger10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeterminantSymbolic6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeterminantSymbolic8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RrefInteger10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenvaluesDecimal8)->Unit(benchmark::kMillisecond);

} // namespace
