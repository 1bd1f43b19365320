// Comparisons, sign tests and classification of the default back end. They
// read the stored bytes only and never change a value.
#include "numbers/bcd/DefaultBackend.h"

namespace {

// Most significant byte first, so comparing two results as unsigned integers compares eight packed
// digits in decimal order: bytes 12 34 56 78 give 0x12345678.
uint32_t bigEndianWordAt(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// The exponent word alone decides, the digits are not read: 0x1000 (the word of 1) gives RGT,
// 0x6000 (that of -1) RLT.
uint16_t relationToZero(uint16_t word) {
    if (word == 0)
        return REQ;
    return word < 0x5000 ? RGT : RLT;
}

uint16_t classOf(unsigned char kindByte, uint16_t word) {
    // Must come before the infinity test: kind 0xF also has bit 0x4 set and would pass for an
    // infinity.
    if (kindByte >= 0xF0)
        return CERR;
    const unsigned kind = kindByte >> 4;
    if (kind == 0)
        return CNUM;
    if (kind & 0x4)
        return word > 0x4FFF ? CINFM : CINFP;
    if (kind == 0xA)
        return CFALSE;
    if (kind == 0x9)
        return CTRUE;
    return CUNDEF;
}

} // namespace

uint16_t _comp(obcd* x1, obcd* x2) {
    const uint16_t w1 = obcd_expword(x1);
    const uint16_t w2 = obcd_expword(x2);
    const bool n1 = w1 >= 0x5000;
    const bool n2 = w2 >= 0x5000;
    if (n1 != n2)
        return n1 ? RLT : RGT;
    // Same sign: exponent word, then digit words 0 and 1; bytes 8-9 are not looked at.
    const uint32_t a[3] = {w1, bigEndianWordAt(x1->b), bigEndianWordAt(x1->b + 4)};
    const uint32_t b[3] = {w2, bigEndianWordAt(x2->b), bigEndianWordAt(x2->b + 4)};
    // The exponent leads because normalised digits rank only within one exponent: 10 (word 0x1001,
    // d1 = 1) beats 9 (word 0x1000, d1 = 9) at the first step.
    for (int i = 0; i < 3; ++i) {
        if (a[i] != b[i]) {
            const bool greater = a[i] > b[i];
            // Among negatives the larger magnitude is the smaller number: -2 against -1 has equal
            // words, then 0x02000000 > 0x01000000, and n1 turns that into RLT.
            return greater != n1 ? RGT : RLT;
        }
    }
    return REQ;
}

uint16_t _compz(obcd* x) { return relationToZero(obcd_expword(x)); }

uint16_t _compzs(obcd2* w) { return relationToZero(obcd2_expword(w)); }

uint16_t _equal(obcd* x1, obcd* x2) {
    // Equality is of stored forms: the word and the first eight digit bytes must match exactly,
    // and bytes 8-9 play no part, as in _comp.
    return obcd_expword(x1) == obcd_expword(x2) && std::memcmp(x1->b, x2->b, 8) == 0 ? REQ : RNE;
}

uint16_t _equalz(obcd* x) { return obcd_expword(x) == 0 ? REQ : RNE; }

uint16_t _jnum(obcd* x) { return classOf(x->b[0], obcd_expword(x)); }

uint16_t _jnums(obcd2* w) { return classOf(w->b[0], obcd2_expword(w)); }

uint16_t _jerror(obcd* x) { return x->b[0] >= 0xF0 ? obcd_expword(x) : 0; }

uint16_t _jerrors(obcd2* w) { return w->b[0] >= 0xF0 ? obcd2_expword(w) : 0; }

uint16_t _wtype(obcd* x) { return x->b[0] <= 0x10 && obcd_expword(x) == 0 ? CREAL : CCOMP; }
