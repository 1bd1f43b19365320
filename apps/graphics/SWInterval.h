// A closed interval of the real line, lo <= hi by convention (nothing
// enforces it). Stored as lo then hi, one real each, no header.
#pragma once

#include "core/SCReal.h"

class QDReadFile;
class QDWriteFile;

class SWInterval {
public:
    // [0, 1].
    SWInterval() : hi(SCReal(real_one)) {}
    SWInterval(const SCReal& l, const SCReal& h) : lo(l), hi(h) {}

    // Stores both ends as given, without ordering them.
    void Set(const SCReal& l, const SCReal& h) {
        lo = l;
        hi = h;
    }
    // Scaled by k about the midpoint; a negative k swaps the ends.
    SWInterval operator*(const SCReal& k) const;
    void Read(QDReadFile& file);
    void Write(QDWriteFile& file) const;
    // Whether a multiple of step lies in (lo, hi]; member gets the middle
    // one (the upper of the two middle ones for an even count).
    bool FindMember(SCReal step, SCReal& member) const;
    void Round();
    void RoundDigits(unsigned short n);
    // A round number inside the interval, for snapping to tidy values.
    SCReal CleanestMember() const;
    // Both ends ordinary numbers below 1e7 in magnitude, and at least 1e-10
    // wide.
    bool IsValidPlottingRange() const;

    SCReal lo;
    SCReal hi;
};

SWInterval Union(const SWInterval& a, const SWInterval& b);
// Disjoint intervals give the one-point interval at the larger lower end.
SWInterval Intersection(const SWInterval& a, const SWInterval& b);
