#include "kernel/common/KernelConstants.h"

#include <cstring>

#include "numbers/Primitives.h"

namespace {

// Builds d1.d2...d15 x 10^exponent from its digits directly, so that the
// value is exact whatever the number mode's arithmetic could represent.
void makeConstant(obcd* x, const char* digits, int exponent, bool negative) {
    std::memset(x->b, 0, sizeof x->b);
    for (int k = 0; digits[k] && k < 15; ++k) {
        const int nibble = k + 1;
        const auto d = static_cast<unsigned char>(digits[k] - '0');
        // The first digit goes into the low half of byte 0, whose high half stays 0; the 15th ends
        // in the low half of byte 7.
        x->b[nibble / 2] |= (nibble & 1) ? d : static_cast<unsigned char>(d << 4);
    }
    const int word = exponent + 1000;
    // The biased exponent is stored as four decimal digits: -4 gives 996 and the word 0x0996, 30
    // gives 0x1030.
    auto coded = static_cast<uint16_t>((word / 1000) << 12 | (word / 100 % 10) << 8 | (word / 10 % 10) << 4 |
                                       (word % 10));
    if (negative) coded = static_cast<uint16_t>(coded + EXPW_NEG);
    obcd_setexpword(x, coded);
}

} // namespace

int KernelInfiniteExponent() { return alg_get_obcd_mode() == 1 ? 999 : 299; }

void Cal_setNINF_OBC(obcd* x) { makeConstant(x, "999", KernelInfiniteExponent(), true); }
void Cal_setPINF_OBC(obcd* x) { makeConstant(x, "999", KernelInfiniteExponent(), false); }
void Cal_setNINF1_OBC(obcd* x) { makeConstant(x, "1", KernelInfiniteExponent(), true); }
void Cal_setPINF1_OBC(obcd* x) { makeConstant(x, "1", KernelInfiniteExponent(), false); }
void Cal_setsqrt2_OBC(obcd* x) { makeConstant(x, "141421356237310", 0, false); }
void Cal_setsqrt2pi_OBC(obcd* x) { makeConstant(x, "250662827463100", 0, false); }
void Cal_setnmin_OBC(obcd* x) { makeConstant(x, "2147483648", 9, true); }
void Cal_set1em10(obcd* x) { makeConstant(x, "1", -4, false); }
void Cal_set1e30(obcd* x) { makeConstant(x, "1", 30, false); }
void Cal_set_xmax(obcd* x) { makeConstant(x, "9", 999, false); }
