/*
 * Fills obcd and obcd2 values with fixed contents: small whole numbers, errors, infinities,
 * logical values and stored constants. The constants pass through set or set2 into setDigits,
 * which packs a digit string into nibbles and rewrites the whole value. The special-value setters
 * touch only the kind byte and, where it carries meaning, the exponent word, so older bytes remain
 * elsewhere. The class and error queries simply forward to jnum and jerror.
 */
#include "numbers/obcd.h"

#include "numbers/Primitives.h"

namespace {

// Writes a complete value from its digit string (d1 first, at most 15
// digits) and exponent word; every other byte becomes zero.
void setDigits(unsigned char* b, int len, const char* digits, uint16_t word, int wordPos) {
    // The digits are ORed in below, so the bytes must start at zero. This also sets the kind
    // nibble to 0, a number, and pads short strings with zero digits.
    std::memset(b, 0, len);
    for (int i = 0; digits[i]; ++i) {
        // digit k (0-based) lives in nibble k+1: low nibble of byte 0 first.
        const int nibble = i + 1;
        // For "18" the 1 goes to the low nibble of byte 0 and the 8 to the high nibble of byte 1,
        // giving 01 80. With word 0x1002 that is 1.8 times 10^2, or 180.
        const unsigned char d = static_cast<unsigned char>(digits[i] - '0');
        if (nibble & 1)
            b[nibble / 2] |= d;
        else
            b[nibble / 2] |= static_cast<unsigned char>(d << 4);
    }
    bcd_setword(b + wordPos, word);
}

void set(obcd* x, const char* digits, uint16_t word) { setDigits(x->b, 12, digits, word, CINDIG); }
// Bytes 0-11 have room for 23 digits after the kind nibble; a longer string would run into the
// exponent word.
void set2(obcd2* w, const char* digits, uint16_t word) { setDigits(w->b, 16, digits, word, CALDIG); }

} // namespace

uint16_t Cal_jdata_OBC(obcd* x) { return jnum(x); }

uint16_t Cal_werror_OBC(obcd* x) { return jerror(x); }

uint16_t Cal_setn_OBC(int n, obcd* x) {
    if (n < 0 || n > 10)
        return Cal_seterr_OBC(CALERR_RANGE, x);
    std::memset(x->b, 0, sizeof x->b);
    // Byte 0 has one nibble for the first digit, so 10 is stored as digit 1 with exponent 1. Zero
    // keeps all bytes zero, its exponent word included.
    if (n == 10) {
        x->b[0] = 1;
        obcd_setexpword(x, 0x1001);
    } else if (n > 0) {
        x->b[0] = static_cast<unsigned char>(n);
        obcd_setexpword(x, 0x1000);
    }
    return 0;
}

uint16_t Cal_setn_OBC2(int n, obcd2* w) {
    // Unlike Cal_setn_OBC, a refused n leaves w untouched, so only the return value tells of the
    // failure.
    if (n < 0 || n > 10)
        return CALERR_RANGE;
    std::memset(w->b, 0, sizeof w->b);
    if (n == 10) {
        w->b[0] = 1;
        obcd2_setexpword(w, 0x1001);
    } else if (n > 0) {
        w->b[0] = static_cast<unsigned char>(n);
        obcd2_setexpword(w, 0x1000);
    }
    return 0;
}

// The error number takes the place of the exponent word. Returning n lets a caller set the error
// and return it in one statement, as Cal_setn_OBC does.
uint16_t Cal_seterr_OBC(uint16_t n, obcd* x) {
    x->b[0] = KIND_ERROR;
    obcd_setexpword(x, n);
    return n;
}

uint16_t Cal_seterr_OBC2(uint16_t n, obcd2* w) {
    w->b[0] = KIND_ERROR;
    obcd2_setexpword(w, n);
    return n;
}

void Cal_setinfp_OBC(obcd* x) { x->b[0] = KIND_INF; obcd_setexpword(x, EXPW_INFP); }
void Cal_setinfm_OBC(obcd* x) { x->b[0] = KIND_INF; obcd_setexpword(x, EXPW_INFM); }
// The exponent word and digits keep their old contents, so two undefined values may differ in
// their bytes; test the kind instead.
void Cal_setundef_OBC(obcd* x) { x->b[0] = KIND_UNDEF; }
void Cal_settrue_OBC(obcd* x) { x->b[0] = KIND_TRUE; }
void Cal_setfalse_OBC(obcd* x) { x->b[0] = KIND_FALSE; }
void Cal_setinfp_OBC2(obcd2* w) { w->b[0] = KIND_INF; obcd2_setexpword(w, EXPW_INFP); }
void Cal_setinfm_OBC2(obcd2* w) { w->b[0] = KIND_INF; obcd2_setexpword(w, EXPW_INFM); }
void Cal_setundef_OBC2(obcd2* w) { w->b[0] = KIND_UNDEF; }
void Cal_settrue_OBC2(obcd2* w) { w->b[0] = KIND_TRUE; }
void Cal_setfalse_OBC2(obcd2* w) { w->b[0] = KIND_FALSE; }

// Several multiples of pi are pi rounded to 14 digits with a 15th digit 0:
// the stored values are the device's, digit for digit.
void Cal_setpi_OBC(obcd* x) { set(x, "314159265358980", 0x1000); }
void Cal_setpih_OBC(obcd* x) { set(x, "157079632679490", 0x1000); }
void Cal_setpiq_OBC(obcd* x) { set(x, "785398163397450", 0x0999); }
void Cal_set2pi_OBC(obcd* x) { set(x, "628318530717960", 0x1000); }
void Cal_set32pi_OBC(obcd* x) { set(x, "471238898038470", 0x1000); }
void Cal_sete_OBC(obcd* x) { set(x, "271828182845905", 0x1000); }
void Cal_setln10_OBC(obcd* x) { set(x, "230258509299405", 0x1000); }
// Words below 0x1000 are negative exponents: 0x0999 is -1, so digit 5 means 0.5.
void Cal_set05_OBC(obcd* x) { set(x, "5", 0x0999); }
void Cal_set90_OBC(obcd* x) { set(x, "9", 0x1001); }
void Cal_set180_OBC(obcd* x) { set(x, "18", 0x1002); }
void Cal_set270_OBC(obcd* x) { set(x, "27", 0x1002); }
void Cal_set360_OBC(obcd* x) { set(x, "36", 0x1002); }
void Cal_setwmax_OBC(obcd* x) { set(x, "32767", 0x1004); }
// 0x6004 is 0x1004 with 0x5000 added for the minus sign: -32768.
void Cal_setwmin_OBC(obcd* x) { set(x, "32768", 0x6004); }
void Cal_setlmax_OBC(obcd* x) { set(x, "2147483647", 0x1009); }
void Cal_setlmin_OBC(obcd* x) { set(x, "2147483648", 0x6009); }
void Cal_setdeg_OBC(obcd* x) { set(x, "9", 0x1009); }
void Cal_setrad_OBC(obcd* x) { set(x, "157079632679489", 0x1008); }
// The word is BCD, not binary: 0x1010 means exponent 10, so this is 1e10.
void Cal_setgra_OBC(obcd* x) { set(x, "1", 0x1010); }
void Cal_sethyp_OBC(obcd* x) { set(x, "1", 0x0993); }
void Cal_setahyp1_OBC(obcd* x) { set(x, "5", 0x1999); }
// The negative of the value above: -5e999, at the largest exponent the format can hold.
void Cal_setahyp2_OBC(obcd* x) { set(x, "5", 0x6999); }
void Cal_setnpr_OBC(obcd* x) { set(x, "1", 0x1010); }

void Cal_setpi_OBC2(obcd2* w) { set2(w, "31415926535897932384626", 0x1000); }
void Cal_set2pi_OBC2(obcd2* w) { set2(w, "62831853071795864769253", 0x1000); }
void Cal_set180_OBC2(obcd2* w) { set2(w, "18", 0x1002); }
void Cal_set200_OBC2(obcd2* w) { set2(w, "2", 0x1002); }
void Cal_setdegat_OBC2(obcd2* w) { set2(w, "9", 0x0999); }
void Cal_setdegt_OBC2(obcd2* w) { set2(w, "9", 0x0999); }
// Exponent -2 makes this pi/200, about 0.0157. The next constant is its reciprocal 200/pi, about
// 63.66, so the two must change together.
void Cal_setradat_OBC2(obcd2* w) { set2(w, "15707963267948966192313", 0x0998); }
void Cal_setradt_OBC2(obcd2* w) { set2(w, "63661977236758134307554", 0x1001); }
