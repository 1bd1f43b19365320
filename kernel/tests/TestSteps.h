// Steps that the tests, intervals and analyses of variance share: the class
// test of an input, the stored form of a result, the finishing of a
// p-value and the large finite stand-ins for infinite bounds.
#pragma once

#include <cstdint>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"

namespace teststep {

// 0 for a finite number; an error value's own number; 8 for anything else.
inline uint16_t numberCheck(obcd v) {
    const uint16_t cls = Cal_jdata_OBC(&v);
    if (cls == CNUM) return 0;
    if (cls == CERR) return Cal_werror_OBC(&v);
    return KERR_ARGUMENT;
}

inline uint16_t errorOf(obcd v) { return Cal_werror_OBC(&v); }
inline bool isError(const obcd& v) { return errorOf(v) != 0; }

// The stored form of a result: copied into its field, rounded there and
// typed (true, false and undefined become error 53, the infinities error
// 15). Answers the error number the field then carries. The computation
// goes on with the unrounded value.
inline uint16_t store(obcd* field, const obcd& v) {
    *field = v;
    Cal_round_OBC(field);
    return Cal_STAT_DTYPE(field);
}

// A p-value: stored, then it must lie in 0..1 (53), then one below 1E-99
// becomes 0.
inline uint16_t finishP(obcd* field, const obcd& p) {
    store(field, p);
    if (uint16_t e = Cal_ch_prob(field)) return e;
    return Cal_ch_prlt(field);
}

// ±9.99E+999 in the decimal mode, ±9.99E+299 in the others.
inline obcd plusH() {
    obcd h;
    Cal_setPINF_OBC(&h);
    return h;
}
inline obcd minusH() {
    obcd h;
    Cal_setNINF_OBC(&h);
    return h;
}

inline obcd plusInfinity() {
    obcd x;
    Cal_setinfp_OBC(&x);
    return x;
}
inline obcd minusInfinity() {
    obcd x;
    Cal_setinfm_OBC(&x);
    return x;
}

inline obcd errorValue(uint16_t e) {
    obcd x;
    Cal_seterr_OBC(e, &x);
    return x;
}

// v is a positive whole number, else 53 (or its own error number).
inline uint16_t positiveCount(const obcd& v) { return Cal_ch_posint(&v); }

// A known σ: not an error value, and above 0 (53).
inline uint16_t sigmaCheck(const obcd& sigma) {
    if (uint16_t e = errorOf(sigma)) return e;
    return kernum::gt0(sigma) ? 0 : static_cast<uint16_t>(KERR_STAT);
}

// A sample deviation: not an error value, and not below 0 (53).
inline uint16_t deviationCheck(const obcd& sx) {
    if (uint16_t e = errorOf(sx)) return e;
    return kernum::lt0(sx) ? static_cast<uint16_t>(KERR_STAT) : 0;
}

// A count of successes: a whole number 0 or above; the 16 of that check is
// reported as 53.
inline uint16_t countCheck(const obcd& x) {
    const uint16_t e = Cal_ch_intnotneg(&x);
    return e == KERR_DOMAIN ? static_cast<uint16_t>(KERR_STAT) : e;
}

} // namespace teststep
