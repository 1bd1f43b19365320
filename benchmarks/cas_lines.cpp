// Ordinary entry lines, one benchmark each, as the Main application runs
// them (parse, evaluation, printing): integrals, factoring, symbolic sums,
// expansion, simplification, polynomial equations, derivatives, limits and
// small matrices. Each reports its quickest run (best_ms). The comment on
// each line gives the time the reference CAS takes for the same line, the
// yardstick of the goal: the median over all lines of our time against the
// reference's at most 2. A reference figure is that CAS's own timer for one
// evaluation of the line in a warm process (processor time).
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

struct Line {
    const char* name;
    const char* text;
};

// \xEE\x53 integral, \xEE\x51 sum, \xEE\x02 the number e, \xEE\x05 infinity.
const Line kLines[] = {
    // Integrals.
    {"IntegralSine", "\xEE\x53(sin(x),x)"},                  // reference: 10.6 us
    {"IntegralCosine", "\xEE\x53(cos(x),x)"},                // reference: 8.6 us
    {"IntegralXSine", "\xEE\x53(x*sin(x),x)"},               // reference: 282.8 us
    {"IntegralXSquaredExp", "\xEE\x53(x^2*\xEE\x02^x,x)"},   // reference: 209.8 us
    {"IntegralArctangent", "\xEE\x53(1/(x^2+1),x)"},         // reference: 43.4 us
    {"IntegralXLog", "\xEE\x53(x*ln(x),x)"},                 // reference: 706.2 us
    {"IntegralCosineSquared", "\xEE\x53(cos(x)^2,x)"},       // reference: 343.4 us
    {"IntegralPartialFractions", "\xEE\x53(1/(x^2-1),x)"},   // reference: 47.7 us
    {"IntegralDefiniteCubic", "\xEE\x53(x^3+2x^2-5,x,0,1)"}, // reference: 342.9 us
    // Factoring.
    {"FactorXPower80Minus1", "factor(x^80-1)"}, // reference: 314.1 us
    {"FactorXPower40Minus1", "factor(x^40-1)"}, // reference: 280.1 us
    {"FactorQuadratic", "factor(x^2-5x+6)"},    // reference: 285.7 us
    {"FactorXPower4Minus1", "factor(x^4-1)"},   // reference: 40.1 us
    {"FactorCubeDifference", "factor(x^3-y^3)"}, // reference: 43.8 us
    {"FactorXPower6Minus1", "factor(x^6-1)"},   // reference: 50.5 us
    // Symbolic sums.
    {"SumPower64TimesGeometric", "\xEE\x51(k^64*2^k,k,1,n)"}, // reference: 15.73 ms
    {"SumSquares", "\xEE\x51(k^2,k,1,n)"},                    // reference: 354.4 us
    {"SumCubes", "\xEE\x51(k^3,k,1,n)"},                      // reference: 326.0 us
    {"SumTelescoping", "\xEE\x51(1/(k*(k+1)),k,1,n)"},        // reference: 1.27 ms
    {"SumGeometric", "\xEE\x51(2^k,k,0,n)"},                  // reference: 401.5 us
    // Expansion.
    {"ExpandBinomialPower10", "expand((x+1)^10)"},        // reference: 133.3 us
    {"ExpandTwoVariablePower6", "expand((x+y)^6)"},       // reference: 79.6 us
    {"ExpandThreeFactors", "expand((x+1)*(x-2)*(x+3))"}, // reference: 70.7 us
    {"ExpandTrinomialPower4", "expand((a+b+c)^4)"},       // reference: 444.2 us
    // Simplification.
    {"SimplifyPythagoras", "simplify(sin(x)^2+cos(x)^2)"},   // reference: 222.1 us
    {"SimplifyQuotient", "simplify((x^2-1)/(x-1))"},         // reference: 85.8 us
    {"SimplifyExpLog", "simplify(\xEE\x02^(ln(x)))"},         // reference: 5.0 us
    {"SimplifyCubeQuotient", "simplify((x^3-8)/(x-2))"},     // reference: 140.3 us
    // Polynomial equations.
    {"SolveQuadratic", "solve(x^2-5x+6=0,x)"},           // reference: 381.7 us
    {"SolveCubic", "solve(x^3-6x^2+11x-6=0,x)"},         // reference: 392.3 us
    {"SolveIrrationalRoots", "solve(x^2+x-1=0,x)"},      // reference: 265.6 us
    {"SolveLinear", "solve(2x+3=7,x)"},                  // reference: 31.3 us
    {"SolveBiquadratic", "solve(x^4-5x^2+4=0,x)"},       // reference: 474.7 us
    // Derivatives.
    {"DiffCubeTimesSine", "diff(x^3*sin(x),x)"},                 // reference: 5.6 us
    {"DiffExpTimesCosine", "diff(\xEE\x02^(2x)*cos(x),x)"},      // reference: 22.4 us
    {"DiffLogOfQuadratic", "diff(ln(x^2+1),x)"},                 // reference: 6.9 us
    {"DiffTangent", "diff(tan(x),x)"},                           // reference: 54.3 us
    {"DiffXPowerX", "diff(x^x,x)"},                              // reference: 7.8 us
    // Limits.
    {"LimitSineOverX", "lim(sin(x)/x,x,0)"},                 // reference: 81.8 us
    {"LimitCompoundInterest", "lim((1+1/n)^n,n,\xEE\x05)"},  // reference: 458.1 us
    {"LimitRemovableSingularity", "lim((x^2-1)/(x-1),x,1)"}, // reference: 33.7 us
    {"LimitOneMinusCosine", "lim((1-cos(x))/x^2,x,0)"},      // reference: 151.6 us
    // Small matrices.
    {"MatrixDeterminant", "det([[1,2][3,4]])"},           // reference: 4.6 us
    {"MatrixInverse", "[[1,2][3,4]]^-1"},                 // reference: 17.4 us
    {"MatrixProduct", "[[1,2][3,4]]*[[5,6][7,8]]"},       // reference: 4.0 us
    {"MatrixSymbolicDeterminant", "det([[a,b][c,d]])"},   // reference: 29.2 us
};

const bool kRegistered = [] {
    for (const Line& line : kLines) {
        benchmark::RegisterBenchmark(line.name, [text = line.text](benchmark::State& state) {
            benchRunTimedLine(state, text, 0);
        })->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
