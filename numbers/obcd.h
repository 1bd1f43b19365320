// The calculator's one number type: the 12-byte BCD real obcd, its 16-byte
// working form obcd2 and the complex pair cbcd, with the codes that classify
// them. The byte layouts are fixed: code addresses single bytes and nibbles
// and the same bytes are stored in main memory and files.
#pragma once

#include <cstdint>
#include <cstring>

// Byte 0: kind nibble and d1; bytes 1-7: d2..d15; bytes 8-9: zero;
// bytes 10-11: exponent word in host byte order.
struct obcd {
    unsigned char b[12];
};

// Working form: bytes 0-11 hold the kind nibble and 23 digits, bytes 12-13
// the exponent word, bytes 14-15 carry nothing.
struct obcd2 {
    unsigned char b[16];
};

// Real part first, then the imaginary part.
struct cbcd {
    obcd re;
    obcd im;
};

static_assert(sizeof(obcd) == 12 && sizeof(obcd2) == 16 && sizeof(cbcd) == 24);

// Positions of the exponent word and of the guard digits.
constexpr int CINDIG = 10;
constexpr int CALDIG = 12;
constexpr int CDIGIT = 8;

// Kind bytes (byte 0 of a special value).
constexpr unsigned char KIND_INF = 0x40;
constexpr unsigned char KIND_UNDEF = 0x80;
constexpr unsigned char KIND_TRUE = 0x90;
constexpr unsigned char KIND_FALSE = 0xA0;
constexpr unsigned char KIND_ERROR = 0xF0;

// Exponent words of the infinities and of the number 1.
constexpr uint16_t EXPW_INFP = 0x1000;
constexpr uint16_t EXPW_INFM = 0x6000;
constexpr uint16_t EXPW_NEG = 0x5000;

// Class codes.
constexpr uint16_t CTRUE = 0;
constexpr uint16_t CFALSE = 1;
constexpr uint16_t CINFP = 2;
constexpr uint16_t CINFM = 3;
constexpr uint16_t CNUM = 4;
constexpr uint16_t CUNDEF = 5;
constexpr uint16_t CERR = 240;

// Relation codes, tested as bit sets (1 equal, 2 less, 4 greater).
constexpr uint16_t REQ = 1;
constexpr uint16_t RLT = 2;
constexpr uint16_t RGT = 4;
constexpr uint16_t RNE = 6;
constexpr uint16_t RNONE = 240;

// Type of a value used as an imaginary part.
constexpr uint16_t CREAL = 1;
constexpr uint16_t CCOMP = 2;

// Error numbers of the kernel.
constexpr uint16_t CALERR_POW_OVERFLOW = 3;    // double-precision back end only
constexpr uint16_t CALERR_INFINITE = 8;
constexpr uint16_t CALERR_RANGE = 16;
constexpr uint16_t CALERR_DOMAIN = 17;
constexpr uint16_t CALERR_SHIFT_OVERFLOW = 28; // double-precision back end only
constexpr uint16_t CALERR_LOGICAL = 32;

// Exponent words are host-order 16-bit values at a byte position that need
// not be aligned.
inline uint16_t bcd_getword(const void* p) {
    uint16_t w;
    std::memcpy(&w, p, 2);
    return w;
}
inline void bcd_setword(void* p, uint16_t w) { std::memcpy(p, &w, 2); }

inline uint16_t obcd_expword(const obcd* x) { return bcd_getword(x->b + CINDIG); }
inline void obcd_setexpword(obcd* x, uint16_t w) { bcd_setword(x->b + CINDIG, w); }
inline uint16_t obcd2_expword(const obcd2* w) { return bcd_getword(w->b + CALDIG); }
inline void obcd2_setexpword(obcd2* w, uint16_t e) { bcd_setword(w->b + CALDIG, e); }

// The coded form of a number's exponent word: four BCD digits of the
// exponent + 1000 (0000-1999), with 0x5000 added for a negative value. Other
// words come only from damaged data.
inline bool obcd_word_is_coded(uint16_t w) {
    if (w >= 0x5000) w = static_cast<uint16_t>(w - 0x5000);
    return (w >> 12) <= 1 && ((w >> 8) & 0x0F) <= 9 && ((w >> 4) & 0x0F) <= 9 && (w & 0x0F) <= 9;
}

inline unsigned obcd_kind(const obcd* x) { return x->b[0] >> 4; }
inline unsigned obcd2_kind(const obcd2* w) { return w->b[0] >> 4; }

// Class, error number, special values and stored constants.
uint16_t Cal_jdata_OBC(obcd* x);
uint16_t Cal_werror_OBC(obcd* x);

uint16_t Cal_setn_OBC(int n, obcd* x);
uint16_t Cal_setn_OBC2(int n, obcd2* w);
uint16_t Cal_seterr_OBC(uint16_t n, obcd* x);
uint16_t Cal_seterr_OBC2(uint16_t n, obcd2* w);

void Cal_setinfp_OBC(obcd* x);
void Cal_setinfm_OBC(obcd* x);
void Cal_setundef_OBC(obcd* x);
void Cal_settrue_OBC(obcd* x);
void Cal_setfalse_OBC(obcd* x);
void Cal_setinfp_OBC2(obcd2* w);
void Cal_setinfm_OBC2(obcd2* w);
void Cal_setundef_OBC2(obcd2* w);
void Cal_settrue_OBC2(obcd2* w);
void Cal_setfalse_OBC2(obcd2* w);

void Cal_setpi_OBC(obcd* x);
void Cal_setpih_OBC(obcd* x);
void Cal_setpiq_OBC(obcd* x);
void Cal_set2pi_OBC(obcd* x);
void Cal_set32pi_OBC(obcd* x);
void Cal_sete_OBC(obcd* x);
void Cal_setln10_OBC(obcd* x);
void Cal_set05_OBC(obcd* x);
void Cal_set90_OBC(obcd* x);
void Cal_set180_OBC(obcd* x);
void Cal_set270_OBC(obcd* x);
void Cal_set360_OBC(obcd* x);
void Cal_setwmax_OBC(obcd* x);
void Cal_setwmin_OBC(obcd* x);
void Cal_setlmax_OBC(obcd* x);
void Cal_setlmin_OBC(obcd* x);
void Cal_setdeg_OBC(obcd* x);
void Cal_setrad_OBC(obcd* x);
void Cal_setgra_OBC(obcd* x);
void Cal_sethyp_OBC(obcd* x);
void Cal_setahyp1_OBC(obcd* x);
void Cal_setahyp2_OBC(obcd* x);
void Cal_setnpr_OBC(obcd* x);

void Cal_setpi_OBC2(obcd2* w);
void Cal_set2pi_OBC2(obcd2* w);
void Cal_set180_OBC2(obcd2* w);
void Cal_set200_OBC2(obcd2* w);
void Cal_setdegat_OBC2(obcd2* w);
void Cal_setdegt_OBC2(obcd2* w);
void Cal_setradat_OBC2(obcd2* w);
void Cal_setradt_OBC2(obcd2* w);
