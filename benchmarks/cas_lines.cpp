// Ordinary entry lines, one benchmark each, as the Main application runs
// them (parse, evaluation, printing): integrals, factoring, symbolic sums,
// expansion, simplification, polynomial equations, derivatives, limits and
// small matrices. Each reports its quickest run (best_ms). The comment on
// each line gives the time the reference CAS takes for the same line, the
// yardstick of the goal: the median over all lines of our time against the
// reference's at most 2. "reference: absent" marks a line no reference
// figure could be measured for on the machine the set was written on.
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
    {"IntegralSine", "\xEE\x53(sin(x),x)"},                  // reference: absent
    {"IntegralCosine", "\xEE\x53(cos(x),x)"},                // reference: absent
    {"IntegralXSine", "\xEE\x53(x*sin(x),x)"},               // reference: absent
    {"IntegralXSquaredExp", "\xEE\x53(x^2*\xEE\x02^x,x)"},   // reference: absent
    {"IntegralArctangent", "\xEE\x53(1/(x^2+1),x)"},         // reference: absent
    {"IntegralXLog", "\xEE\x53(x*ln(x),x)"},                 // reference: absent
    {"IntegralCosineSquared", "\xEE\x53(cos(x)^2,x)"},       // reference: absent
    {"IntegralPartialFractions", "\xEE\x53(1/(x^2-1),x)"},   // reference: absent
    {"IntegralDefiniteCubic", "\xEE\x53(x^3+2x^2-5,x,0,1)"}, // reference: absent
    // Factoring.
    {"FactorXPower80Minus1", "factor(x^80-1)"}, // reference: absent
    {"FactorXPower40Minus1", "factor(x^40-1)"}, // reference: absent
    {"FactorQuadratic", "factor(x^2-5x+6)"},    // reference: absent
    {"FactorXPower4Minus1", "factor(x^4-1)"},   // reference: absent
    {"FactorCubeDifference", "factor(x^3-y^3)"}, // reference: absent
    {"FactorXPower6Minus1", "factor(x^6-1)"},   // reference: absent
    // Symbolic sums.
    {"SumPower64TimesGeometric", "\xEE\x51(k^64*2^k,k,1,n)"}, // reference: absent
    {"SumSquares", "\xEE\x51(k^2,k,1,n)"},                    // reference: absent
    {"SumCubes", "\xEE\x51(k^3,k,1,n)"},                      // reference: absent
    {"SumTelescoping", "\xEE\x51(1/(k*(k+1)),k,1,n)"},        // reference: absent
    {"SumGeometric", "\xEE\x51(2^k,k,0,n)"},                  // reference: absent
    // Expansion.
    {"ExpandBinomialPower10", "expand((x+1)^10)"},        // reference: absent
    {"ExpandTwoVariablePower6", "expand((x+y)^6)"},       // reference: absent
    {"ExpandThreeFactors", "expand((x+1)*(x-2)*(x+3))"}, // reference: absent
    {"ExpandTrinomialPower4", "expand((a+b+c)^4)"},       // reference: absent
    // Simplification.
    {"SimplifyPythagoras", "simplify(sin(x)^2+cos(x)^2)"},   // reference: absent
    {"SimplifyQuotient", "simplify((x^2-1)/(x-1))"},         // reference: absent
    {"SimplifyExpLog", "simplify(\xEE\x02^(ln(x)))"},         // reference: absent
    {"SimplifyCubeQuotient", "simplify((x^3-8)/(x-2))"},     // reference: absent
    // Polynomial equations.
    {"SolveQuadratic", "solve(x^2-5x+6=0,x)"},           // reference: absent
    {"SolveCubic", "solve(x^3-6x^2+11x-6=0,x)"},         // reference: absent
    {"SolveIrrationalRoots", "solve(x^2+x-1=0,x)"},      // reference: absent
    {"SolveLinear", "solve(2x+3=7,x)"},                  // reference: absent
    {"SolveBiquadratic", "solve(x^4-5x^2+4=0,x)"},       // reference: absent
    // Derivatives.
    {"DiffCubeTimesSine", "diff(x^3*sin(x),x)"},                 // reference: absent
    {"DiffExpTimesCosine", "diff(\xEE\x02^(2x)*cos(x),x)"},      // reference: absent
    {"DiffLogOfQuadratic", "diff(ln(x^2+1),x)"},                 // reference: absent
    {"DiffTangent", "diff(tan(x),x)"},                           // reference: absent
    {"DiffXPowerX", "diff(x^x,x)"},                              // reference: absent
    // Limits.
    {"LimitSineOverX", "lim(sin(x)/x,x,0)"},                 // reference: absent
    {"LimitCompoundInterest", "lim((1+1/n)^n,n,\xEE\x05)"},  // reference: absent
    {"LimitRemovableSingularity", "lim((x^2-1)/(x-1),x,1)"}, // reference: absent
    {"LimitOneMinusCosine", "lim((1-cos(x))/x^2,x,0)"},      // reference: absent
    // Small matrices.
    {"MatrixDeterminant", "det([[1,2][3,4]])"},           // reference: absent
    {"MatrixInverse", "[[1,2][3,4]]^-1"},                 // reference: absent
    {"MatrixProduct", "[[1,2][3,4]]*[[5,6][7,8]]"},       // reference: absent
    {"MatrixSymbolicDeterminant", "det([[a,b][c,d]])"},   // reference: absent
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
