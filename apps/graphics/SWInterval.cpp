/*
 * Works out scaling, combination, rounding and storage of intervals held as two decimal ends. The
 * search for a tidy value picks a power of ten from the width and tries ever finer steps through
 * FindMember, with the midpoint as last resort. Ends are taken as they stand and are not put in
 * order first.
 */
#include "apps/graphics/SWInterval.h"

#include "apps/graphics/PlaneReals.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

// [2, 6] times 0.5 has half-width 1 and midpoint 4, giving [3, 5].
SWInterval SWInterval::operator*(const SCReal& k) const {
    const SCReal half(plane::kHalf);
    const SCReal h = (half * (hi - lo)) * k;
    const SCReal m = half * (hi + lo);
    return SWInterval(m - h, m + h);
}

void SWInterval::Read(QDReadFile& file) {
    lo.Read(file);
    hi.Read(file);
}

void SWInterval::Write(QDWriteFile& file) const {
    lo.Write(file);
    hi.Write(file);
}

bool SWInterval::FindMember(SCReal step, SCReal& member) const {
    const SCReal nHi = floor(hi / step);
    const SCReal top = step * nHi;
    if (!(top > lo)) return false;
    const SCReal nLo = floor(lo / step);
    // j counts the steps down from the highest multiple to the middle one. For (0.5, 4.2] and step
    // 1, nHi is 4 and nLo 0, so j is 1 and member is 3.
    const SCReal j = floor((nHi - nLo - SCReal(real_one)) / SCReal(plane::kTwo));
    member = top - j * step;
    return true;
}

void SWInterval::Round() {
    lo.Round();
    hi.Round();
}

void SWInterval::RoundDigits(unsigned short n) {
    lo.RoundDigits(n);
    hi.RoundDigits(n);
}

SCReal SWInterval::CleanestMember() const {
    const SCReal w = hi - lo;
    const SCReal ten(plane::kTen);
    SCReal s(real_one);
    if (w > s) {
        for (int i = 0; i < 5 && w > s; ++i) s = s * ten;
    } else {
        for (int i = 0; i < 5 && w < s; ++i) s = s * SCReal(plane::kTenth);
        // The loop stopped at or below the width, so one factor of ten puts s above it again: 0.03
        // gives 0.01, then 0.1. Five rounds at most bound both loops.
        s = s * ten;
    }
    const obcd fractions[] = {real_one, plane::kHalf, plane::kQuarter, plane::kTenth};
    // Coarse steps come first. [3, 40] has s = 100; steps 100 and 50 find nothing, and 25 yields
    // 25.
    for (const obcd& f : fractions) {
        SCReal member;
        if (FindMember(s * SCReal(f), member)) return member;
    }
    return (lo + hi) * SCReal(plane::kHalf);
}

bool SWInterval::IsValidPlottingRange() const {
    if (!lo.IsAcceptableNumber() || !hi.IsAcceptableNumber()) return false;
    // Reversed ends give a negative width and are refused here too.
    return !(hi - lo < plane::kTiny);
}

SWInterval Union(const SWInterval& a, const SWInterval& b) {
    return SWInterval(b.lo < a.lo ? b.lo : a.lo, b.hi > a.hi ? b.hi : a.hi);
}

SWInterval Intersection(const SWInterval& a, const SWInterval& b) {
    SWInterval r(b.lo > a.lo ? b.lo : a.lo, b.hi < a.hi ? b.hi : a.hi);
    if (r.hi < r.lo) r.hi = r.lo;
    return r;
}
