/*
 * Carries plain decimal values into the record-based distribution functions and brings the results
 * back out. Control runs straight through in each entry: fill the record, call, copy, return. The
 * error number is not looked at on the way, so a caller must test it before using the result.
 */
#include "kernel/distributions/ContinuousEntries.h"

#include "kernel/distributions/ContinuousDistributions.h"
#include "kernel/distributions/DistributionRecords.h"

uint16_t nnpp(obcd x, obcd sigma, obcd mu, obcd* result) {
    // Value-initialising the record gives the fields that are not set here, the density among
    // them, a defined content, so the copy after a failed call does not read an indeterminate
    // value.
    CalNormRec r{};
    r.x = x;
    r.sigma = sigma;
    r.mu = mu;
    const uint16_t e = Cal_NormPDist(nullptr, &r);
    *result = r.density;
    return e;
}

uint16_t ntpp(obcd x, obcd df, obcd* result) {
    CalTRec r{};
    r.x = x;
    r.df = df;
    const uint16_t e = Cal_tPDist(nullptr, &r);
    *result = r.density;
    return e;
}

uint16_t nxpp(obcd x, obcd df, obcd* result) {
    CalChiRec r{};
    r.x = x;
    r.df = df;
    const uint16_t e = Cal_ChiPDist(nullptr, &r);
    *result = r.density;
    return e;
}

uint16_t nfpp(obcd x, obcd n, obcd d, obcd* result) {
    CalFRec r{};
    r.x = x;
    r.n = n;
    r.d = d;
    const uint16_t e = Cal_FPDist(nullptr, &r);
    *result = r.density;
    return e;
}

uint16_t nnxp(obcd lower, obcd upper, obcd sigma, obcd mu, obcd* result, obcd* zlower, obcd* zupper) {
    CalNormRec r{};
    r.lower = lower;
    r.upper = upper;
    r.sigma = sigma;
    r.mu = mu;
    const uint16_t e = Cal_NormCDist(nullptr, &r);
    *result = r.probability;
    // The test of zlower decides for both pointers; a null here skips the standardised bounds and
    // leaves the probability unaffected.
    if (zlower) {
        *zlower = r.zlower;
        *zupper = r.zupper;
    }
    return e;
}

uint16_t ntxp(obcd lower, obcd upper, obcd df, obcd* result, obcd* first, obcd* second) {
    CalTRec r{};
    r.lower = lower;
    r.upper = upper;
    r.df = df;
    const uint16_t e = Cal_tCDist(nullptr, &r);
    *result = r.probability;
    if (first) {
        *first = r.first;
        *second = r.second;
    }
    return e;
}

uint16_t nxxp(obcd lower, obcd upper, obcd df, obcd* result) {
    CalChiRec r{};
    r.lower = lower;
    r.upper = upper;
    r.df = df;
    const uint16_t e = Cal_ChiCDist(nullptr, &r);
    *result = r.probability;
    return e;
}

uint16_t nfxp(obcd lower, obcd upper, obcd n, obcd d, obcd* result) {
    CalFRec r{};
    r.lower = lower;
    r.upper = upper;
    r.n = n;
    r.d = d;
    const uint16_t e = Cal_FCDist(nullptr, &r);
    *result = r.probability;
    return e;
}
