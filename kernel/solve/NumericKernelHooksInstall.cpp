// Fills the CAS's table of the numeric kernel's entries when the program
// loads: the CAS sits below the kernel and reaches it only through it.
#include "cas/kernel/NumericKernelHooks.h"
#include "kernel/distributions/DistributionDispatch.h"
#include "kernel/distributions/Hypergeometric.h"
#include "kernel/distributions/InverseContinuous.h"
#include "kernel/random/Random.h"
#include "kernel/solve/Fminmax.h"
#include "kernel/solve/Integral.h"
#include "kernel/solve/NumericSolve.h"
#include "kernel/solve/SolveMulti.h"

namespace {

int inverseNormalLeft(const obcd* area, const obcd* sigma, const obcd* mu, obcd* out) {
    return pxn(-1, *area, *sigma, *mu, out, nullptr);
}

int binomialLn(const obcd* n, const obcd* k, obcd* out) {
    uint16_t error = 0;
    *out = ncxln(*n, *k, &error);
    return error;
}

[[maybe_unused]] const bool numericKernelHooksInstalled = [] {
    NumericKernelHooks& h = numericKernelHooks();
    h.SolveOne = &Cal_Solve_w_Condition;
    h.SolveMulti = &Cal_Solve_w_ConditionMulti;
    h.Integral = &Cal_Integral;
    h.IntegralEstimate = &Cal_IntegralEstimate;
    h.Fminmax = &Cal_Fminmax;
    h.RandomMain = &Cal_RandomMain;
    h.InverseNormal = &inverseNormalLeft;
    h.BinomialLn = &binomialLn;
    h.Distribution = &Cal_DistributionCommand;
    return true;
}();

} // namespace
