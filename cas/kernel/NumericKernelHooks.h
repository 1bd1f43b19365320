// The numeric kernel's solvers, integration, extrema and random numbers as
// the CAS reaches them. The kernel sits above the CAS and fills this table
// when the program loads; until then every entry answers 27 (cannot solve)
// and leaves its outputs as they were.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct NumericKernelHooks {
    // One root of left = right between lower and upper from start; caller 1
    // is the CAS. 0 found, 29 an estimate without convergence, else an error.
    int (*SolveOne)(int caller, const unsigned char* left, const unsigned char* right, const unsigned char* variable,
                    const obcd* lower, const obcd* upper, int angle, int complexSetting, const obcd* start,
                    obcd* root, obcd* leftValue, obcd* rightValue, const obcd* tolerance) =
        [](int, const unsigned char*, const unsigned char*, const unsigned char*, const obcd*, const obcd*, int, int,
           const obcd*, obcd*, obcd*, obcd*, const obcd*) { return 27; };
    // Up to ten roots of left = 0 between lower and upper; kind 2 a discrete
    // distribution, 1 trigonometric, else 0.
    int (*SolveMulti)(const unsigned char* left, const unsigned char* right, const unsigned char* variable,
                      const obcd* lower, const obcd* upper, int angle, int complexSetting, obcd* start, obcd* roots,
                      int32_t* count, const obcd* tolerance, int kind) =
        [](const unsigned char*, const unsigned char*, const unsigned char*, const obcd*, const obcd*, int, int,
           obcd*, obcd*, int32_t*, const obcd*, int) { return 27; };
    // Definite integral to a relative tolerance; the result in out.
    int (*Integral)(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                    const obcd* upper, const obcd* tolerance, int angle, int resultMode, cbcd* out) =
        [](const unsigned char*, const unsigned char*, const obcd*, const obcd*, const obcd*, int, int, cbcd*) {
            return 27;
        };
    // The same unrounded, with a bound on its error and the size of what it
    // summed; halfPeriod (or null) that of an integrand oscillating towards
    // the one infinite bound.
    int (*IntegralEstimate)(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                            const obcd* upper, const obcd* tolerance, const obcd* halfPeriod, int angle,
                            int resultMode, cbcd* out, obcd* error, obcd* magnitude) =
        [](const unsigned char*, const unsigned char*, const obcd*, const obcd*, const obcd*, const obcd*, int, int,
           cbcd*, obcd*, obcd*) { return 27; };
    // Minimum (mode 0) or maximum (mode 1) between lower and upper to
    // precision decimal places: its abscissa and value.
    int (*Fminmax)(int mode, const unsigned char* expression, const unsigned char* variable, const obcd* lower,
                   const obcd* upper, const obcd* precision, int angle, int complexSetting, obcd* abscissa,
                   obcd* value) = [](int, const unsigned char*, const unsigned char*, const obcd*, const obcd*,
                                     const obcd*, int, int, obcd*, obcd*) { return 27; };
    // The next uniform random number in (0, 1).
    int (*RandomMain)(obcd* out) = [](obcd*) { return 27; };
    // The x with the area to its left under the normal distribution of
    // standard deviation sigma and mean mu.
    int (*InverseNormal)(const obcd* area, const obcd* sigma, const obcd* mu, obcd* out) =
        [](const obcd*, const obcd*, const obcd*, obcd*) { return 27; };
    // The natural logarithm of the binomial coefficient C(n, k).
    int (*BinomialLn)(const obcd* n, const obcd* k, obcd* out) = [](const obcd*, const obcd*, obcd*) { return 27; };
    // A distribution function: group 98 (densities and cumulative
    // probabilities) or 99 (inverses), sub the function, the values in the
    // function's order (tail -1, 0 or 1 for the normal inverse). The one-value
    // results go to out[0]; the binomial tables of the two-value forms fill
    // out[0..n] (out must hold 1000 values) and set *count to n + 1.
    int (*Distribution)(int group, int sub, int tail, const obcd* values, int valueCount, obcd* out, int* count) =
        [](int, int, int, const obcd*, int, obcd*, int*) { return 27; };
};

NumericKernelHooks& numericKernelHooks();
