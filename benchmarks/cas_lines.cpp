// Ordinary entry lines, one benchmark each, as the Main application runs
// them (parse, evaluation, printing): integrals, factoring, symbolic sums,
// expansion, simplification, polynomial equations, derivatives, limits and
// small matrices. Each reports its quickest run (best_ms).
//
// The yardstick is the reference CAS measured in the same run: each line
// carries its translation into that CAS's syntax, and
// benchmarks/cas_lines_reference.py runs both and prints each line's ratio
// and the median (goal: median at most 1.5), and the growth of
// factor(x^n-1) from n = 20 to 320 beside the reference's. No figures are
// kept here; they depend on the machine.
#include <benchmark/benchmark.h>

#include "benchmarks/support/BenchEntryLine.h"

namespace {

struct Line {
    const char* name;
    const char* text;
    // The same line for the reference CAS; read by the script only.
    const char* reference;
};

// \xEE\x53 integral, \xEE\x51 sum, \xEE\x02 the number e, \xEE\x05 infinity.
const Line kLines[] = {
    // Integrals.
    {"IntegralSine", "\xEE\x53(sin(x),x)", "integrate(sin(x),x)"},
    {"IntegralCosine", "\xEE\x53(cos(x),x)", "integrate(cos(x),x)"},
    {"IntegralXSine", "\xEE\x53(x*sin(x),x)", "integrate(x*sin(x),x)"},
    {"IntegralXSquaredExp", "\xEE\x53(x^2*\xEE\x02^x,x)", "integrate(x^2*exp(x),x)"},
    {"IntegralArctangent", "\xEE\x53(1/(x^2+1),x)", "integrate(1/(x^2+1),x)"},
    {"IntegralXLog", "\xEE\x53(x*ln(x),x)", "integrate(x*ln(x),x)"},
    {"IntegralCosineSquared", "\xEE\x53(cos(x)^2,x)", "integrate(cos(x)^2,x)"},
    {"IntegralPartialFractions", "\xEE\x53(1/(x^2-1),x)", "integrate(1/(x^2-1),x)"},
    {"IntegralDefiniteCubic", "\xEE\x53(x^3+2x^2-5,x,0,1)", "integrate(x^3+2*x^2-5,x,0,1)"},
    // Factoring.
    {"FactorXPower320Minus1", "factor(x^320-1)", "factor(x^320-1)"},
    {"FactorXPower160Minus1", "factor(x^160-1)", "factor(x^160-1)"},
    {"FactorXPower80Minus1", "factor(x^80-1)", "factor(x^80-1)"},
    {"FactorXPower40Minus1", "factor(x^40-1)", "factor(x^40-1)"},
    {"FactorXPower20Minus1", "factor(x^20-1)", "factor(x^20-1)"},
    {"FactorQuadratic", "factor(x^2-5x+6)", "factor(x^2-5*x+6)"},
    {"FactorXPower4Minus1", "factor(x^4-1)", "factor(x^4-1)"},
    {"FactorCubeDifference", "factor(x^3-y^3)", "factor(x^3-y^3)"},
    {"FactorXPower6Minus1", "factor(x^6-1)", "factor(x^6-1)"},
    // Symbolic sums.
    {"SumPower64TimesGeometric", "\xEE\x51(k^64*2^k,k,1,n)", "sum(k^64*2^k,k,1,n)"},
    {"SumSquares", "\xEE\x51(k^2,k,1,n)", "sum(k^2,k,1,n)"},
    {"SumCubes", "\xEE\x51(k^3,k,1,n)", "sum(k^3,k,1,n)"},
    {"SumTelescoping", "\xEE\x51(1/(k*(k+1)),k,1,n)", "sum(1/(k*(k+1)),k,1,n)"},
    {"SumGeometric", "\xEE\x51(2^k,k,0,n)", "sum(2^k,k,0,n)"},
    // Expansion.
    {"ExpandBinomialPower10", "expand((x+1)^10)", "expand((x+1)^10)"},
    {"ExpandTwoVariablePower6", "expand((x+y)^6)", "expand((x+y)^6)"},
    {"ExpandThreeFactors", "expand((x+1)*(x-2)*(x+3))", "expand((x+1)*(x-2)*(x+3))"},
    {"ExpandTrinomialPower4", "expand((a+b+c)^4)", "expand((a+b+c)^4)"},
    // Simplification.
    {"SimplifyPythagoras", "simplify(sin(x)^2+cos(x)^2)", "simplify(sin(x)^2+cos(x)^2)"},
    {"SimplifyQuotient", "simplify((x^2-1)/(x-1))", "simplify((x^2-1)/(x-1))"},
    {"SimplifyExpLog", "simplify(\xEE\x02^(ln(x)))", "simplify(exp(ln(x)))"},
    {"SimplifyCubeQuotient", "simplify((x^3-8)/(x-2))", "simplify((x^3-8)/(x-2))"},
    // Polynomial equations.
    {"SolveQuadratic", "solve(x^2-5x+6=0,x)", "solve(x^2-5*x+6=0,x)"},
    {"SolveCubic", "solve(x^3-6x^2+11x-6=0,x)", "solve(x^3-6*x^2+11*x-6=0,x)"},
    {"SolveIrrationalRoots", "solve(x^2+x-1=0,x)", "solve(x^2+x-1=0,x)"},
    {"SolveLinear", "solve(2x+3=7,x)", "solve(2*x+3=7,x)"},
    {"SolveBiquadratic", "solve(x^4-5x^2+4=0,x)", "solve(x^4-5*x^2+4=0,x)"},
    // Derivatives.
    {"DiffCubeTimesSine", "diff(x^3*sin(x),x)", "diff(x^3*sin(x),x)"},
    {"DiffExpTimesCosine", "diff(\xEE\x02^(2x)*cos(x),x)", "diff(exp(2*x)*cos(x),x)"},
    {"DiffLogOfQuadratic", "diff(ln(x^2+1),x)", "diff(ln(x^2+1),x)"},
    {"DiffTangent", "diff(tan(x),x)", "diff(tan(x),x)"},
    {"DiffXPowerX", "diff(x^x,x)", "diff(x^x,x)"},
    // Limits.
    {"LimitSineOverX", "lim(sin(x)/x,x,0)", "limit(sin(x)/x,x,0)"},
    {"LimitCompoundInterest", "lim((1+1/n)^n,n,\xEE\x05)", "limit((1+1/n)^n,n,inf)"},
    {"LimitRemovableSingularity", "lim((x^2-1)/(x-1),x,1)", "limit((x^2-1)/(x-1),x,1)"},
    {"LimitOneMinusCosine", "lim((1-cos(x))/x^2,x,0)", "limit((1-cos(x))/x^2,x,0)"},
    // Growth rates that decide nothing: the time the method takes to give up.
    {"LimitGrowthRatesUnfound", "lim(ln(x)^x-ln(x+1)^x+1/x,x,\xEE\x05)", "limit(ln(x)^x-ln(x+1)^x+1/x,x,inf)"},
    {"LimitSumWithLogPowerX", "lim(ln(x+1)*x^2+ln(ln(x))*x^2+ln(x)^x-x^2-ln(x)^2/2^x,x,\xEE\x05)",
     "limit(ln(x+1)*x^2+ln(ln(x))*x^2+ln(x)^x-x^2-ln(x)^2/2^x,x,inf)"},
    // Small matrices.
    {"MatrixDeterminant", "det([[1,2][3,4]])", "det([[1,2],[3,4]])"},
    {"MatrixInverse", "[[1,2][3,4]]^-1", "[[1,2],[3,4]]^-1"},
    {"MatrixProduct", "[[1,2][3,4]]*[[5,6][7,8]]", "[[1,2],[3,4]]*[[5,6],[7,8]]"},
    {"MatrixSymbolicDeterminant", "det([[a,b][c,d]])", "det([[a,b],[c,d]])"},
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
