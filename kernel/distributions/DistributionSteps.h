// Steps that every distribution function shares: the class check of an
// input, the finishing sequences of a density, a cumulative probability and
// a discrete probability, and the finite stand-ins for infinite bounds.
#pragma once

#include <cstdint>

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelConstants.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/special/SpecialReals.h"
#include "numbers/Cal.h"

namespace diststep {

// 0 for a finite number; an error value's own number; 8 for anything else.
inline uint16_t classCheck(obcd v) {
    const uint16_t cls = Cal_jdata_OBC(&v);
    if (cls == CNUM) return 0;
    if (cls == CERR) return Cal_werror_OBC(&v);
    return KERR_ARGUMENT;
}

inline uint16_t errorOf(obcd v) { return Cal_werror_OBC(&v); }

inline uint16_t classOf(obcd v) { return Cal_jdata_OBC(&v); }

inline bool isInfinite(const obcd& v) {
    const uint16_t cls = classOf(v);
    return cls == CINFP || cls == CINFM;
}

// v equals its greatest integer not above it.
inline bool isWhole(const obcd& v) {
    obcd whole = v;
    Cal_intg_OBC(&whole);
    return kernum::eq(v, whole);
}

// Round, type, reject a negative value, flush a tiny one.
inline uint16_t finishDensity(obcd* d) {
    Cal_round_OBC(d);
    if (uint16_t e = Cal_STAT_DTYPE(d)) return e;
    if (kernum::lt0(*d)) return KERR_STAT;
    return Cal_ch_prlt(d);
}

// Round, type (its answer is in the value), flush a tiny one.
inline uint16_t finishCumulative(obcd* p) {
    Cal_round_OBC(p);
    Cal_STAT_DTYPE(p);
    return Cal_ch_prlt(p);
}

// Round, type, require 0..1, flush a tiny one.
inline uint16_t finishProbability(obcd* p) {
    Cal_round_OBC(p);
    if (uint16_t e = Cal_STAT_DTYPE(p)) return e;
    if (uint16_t e = Cal_ch_prob(p)) return e;
    return Cal_ch_prlt(p);
}

// An infinite bound on a local copy becomes ∓1E+999 (∓1E+299 outside the
// built-in decimal mode); a finite one stays.
inline obcd finiteBound(const obcd& v) {
    obcd r = v;
    const uint16_t cls = classOf(v);
    if (cls == CINFP) Cal_setPINF1_OBC(&r);
    else if (cls == CINFM) Cal_setNINF1_OBC(&r);
    return r;
}

} // namespace diststep
