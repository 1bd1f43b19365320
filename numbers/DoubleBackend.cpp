// Number mode 0: each primitive reads its operands as doubles through their
// decimal text, computes with the C math library and stores the result with
// 13 significant digits (DoubleText.cpp holds the conversions).
#include "numbers/DoubleBackend.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// This back end's own pi, ten decimals: mode-0 results depend on it.
constexpr double kDbkPi = 3.1415926535;

double dbkRead(obcd* x) { return NormalOBCDToDouble(x); }
double dbkRead(obcd2* w) { return NormalOBCD2ToDouble(w); }
void dbkStore(obcd2* w, double v) { DoubleToOBCD2(w, v); }
void dbkStoreInf(obcd2* w, int sign) { sign < 0 ? Cal_setinfm_OBC2(w) : Cal_setinfp_OBC2(w); }

bool dbkSameSign(double a, double b) { return std::signbit(a) == std::signbit(b); }

bool dbkIsInteger(double v) { return std::isfinite(v) && std::trunc(v) == v; }

// -1, 0 or 1 from the exponent word, as the default back end reads it; a
// number whose digits are all zero counts as zero whatever its word says.
int dbkWordSign(const unsigned char* b, int digitBytes, uint16_t word) {
    if (word == 0)
        return 0;
    if ((b[0] >> 4) == 0) {
        bool allZero = (b[0] & 0xF) == 0;
        for (int i = 1; allZero && i < digitBytes; ++i)
            allZero = b[i] == 0;
        if (allZero)
            return 0;
    }
    return word >= EXPW_NEG ? -1 : 1;
}
int dbkWordSign(const obcd* x) { return dbkWordSign(x->b, CDIGIT, obcd_expword(x)); }
int dbkWordSign(const obcd2* w) { return dbkWordSign(w->b, CALDIG, obcd2_expword(w)); }

uint16_t dbkRelationToZero(int sign) { return sign > 0 ? RGT : sign == 0 ? REQ : RLT; }

// Numbers and infinities are tested on their exponent word, so that an
// infinity's leftover digits, or a number below the double range, cannot
// give the wrong sign. Other kinds are read through their text.
template <typename V>
uint16_t dbkCompz(V* v) {
    const unsigned kind = v->b[0] >> 4;
    if (kind == 0 || kind == (KIND_INF >> 4))
        return dbkRelationToZero(dbkWordSign(v));
    return dbkRelationToZero(signval(dbkRead(v)));
}

void dbkIntToObcd(long long n, obcd* x) {
    char digits[24];
    const unsigned long long magnitude = n < 0 ? 0ULL - static_cast<unsigned long long>(n)
                                               : static_cast<unsigned long long>(n);
    const int count = std::snprintf(digits, sizeof digits, "%llu", magnitude);
    Cal_asciito_OBC(digits, count, n < 0, x);
}

// Smallest integer not below v, held inside [lo, hi].
long long dbkCeilClamped(double v, long long lo, long long hi) {
    if (std::isnan(v))
        return 0;
    const double c = std::ceil(v);
    if (c <= static_cast<double>(lo))
        return lo;
    if (c >= static_cast<double>(hi))
        return hi;
    return static_cast<long long>(c);
}

// Rounds to n - 1 significant digits: add the step (half, or 0.9 of a unit
// of the last kept digit), then cut. The quotient is stored with 13 digits
// and read back before the cut, so that binary noise cannot drop a unit.
void dbkRoundToDigits(obcd2* w, int n, double step) {
    const double x = dbkRead(w);
    const double L = std::log10(std::fabs(x));
    if (!std::isfinite(x) || !std::isfinite(L)) {
        Cal_setundef_OBC2(w);
        return;
    }
    // The last kept digit has the weight 10^(e - n + 2), e the exponent of x.
    const double d = std::pow(10.0, std::floor(L) - n + 2);
    if (!std::isfinite(d)) {
        Cal_setundef_OBC2(w);
        return;
    }
    const double h = x > 0 ? x + step * d : x - step * d;
    if (std::isinf(h))
        return;
    dbkStore(w, h / d);
    dbkStore(w, std::trunc(dbkRead(w)) * d);
}

using DbkUnary = double (*)(double);

// Logarithms: +inf stays, -inf has none.
void dbkLog(obcd2* w, DbkUnary f) {
    const double x = dbkRead(w);
    if (std::isinf(x)) {
        x > 0 ? Cal_setinfp_OBC2(w) : Cal_setundef_OBC2(w);
        return;
    }
    dbkStore(w, f(x));
}

// Exponentials: +inf stays, -inf gives the function's limit there.
void dbkExp(obcd2* w, DbkUnary f, double atMinusInf) {
    const double x = dbkRead(w);
    if (std::isinf(x) && x > 0)
        Cal_setinfp_OBC2(w);
    else
        dbkStore(w, std::isinf(x) ? atMinusInf : f(x));
}

void dbkTrig(obcd2* w, int unit, DbkUnary f) {
    const double x = dbkRead(w);
    if (std::isinf(x)) {
        Cal_seterr_OBC2(CALERR_RANGE, w);
        return;
    }
    const double r = unit == 1 ? x : unit == 0 ? x * kDbkPi / 180 : x * kDbkPi / 200;
    dbkStore(w, f(r));
}

double dbkLog10(double v) { return std::log10(v); }
double dbkLn(double v) { return std::log(v); }
double dbkLog10p1(double v) { return std::log1p(v) / std::log(10.0); }
double dbkLnp1(double v) { return std::log1p(v); }
double dbkExp10(double v) { return std::pow(10.0, v); }
double dbkExp10m1(double v) { return std::expm1(v * std::log(10.0)); }
double dbkExpE(double v) { return std::exp(v); }
double dbkSin(double v) { return std::sin(v); }
double dbkCos(double v) { return std::cos(v); }
double dbkTan(double v) { return std::tan(v); }

} // namespace

void dbl_ext(obcd* x, obcd2* w) {
    std::memcpy(w->b, x->b, 8);
    std::memset(w->b + 8, 0, 4);
    obcd2_setexpword(w, obcd_expword(x));
}

void dbl_rtn(obcd2* w, obcd* x) {
    std::memcpy(x->b, w->b, 8);
    x->b[8] = 0;
    x->b[9] = 0;
    obcd_setexpword(x, obcd2_expword(w));
}

void dbl_vz_round(obcd*) {}

// The whole word: error numbers above 255 exist.
uint16_t dbl_jerror(obcd* x) { return x->b[0] >= KIND_ERROR ? obcd_expword(x) : 0; }
uint16_t dbl_jerrors(obcd2* w) { return w->b[0] >= KIND_ERROR ? obcd2_expword(w) : 0; }

namespace {
uint16_t dbkClass(unsigned char kindByte, uint16_t word) {
    if (kindByte < 0x10)
        return CNUM;
    if (kindByte >= KIND_ERROR)
        return CERR;
    switch (kindByte >> 4) {
    case 0x8: return CUNDEF;
    case 0x9: return CTRUE;
    case 0xA: return CFALSE;
    case 0x4: return word > EXPW_NEG ? CINFM : CINFP;
    default: return CERR;
    }
}
} // namespace

uint16_t dbl_jnum(obcd* x) { return dbkClass(x->b[0], obcd_expword(x)); }
uint16_t dbl_jnums(obcd2* w) { return dbkClass(w->b[0], obcd2_expword(w)); }

int dbl_addcal(obcd2* w1, obcd2* w2) {
    const double x = dbkRead(w1);
    const double y = dbkRead(w2);
    const bool xInf = std::isinf(x);
    const bool yInf = std::isinf(y);
    if (!xInf && !yInf)
        dbkStore(w1, x + y);
    else if (xInf && yInf)
        dbkSameSign(x, y) ? dbkStore(w1, x) : Cal_setundef_OBC2(w1);
    else
        dbkStore(w1, xInf ? x : y);
    return 0;
}

int dbl_subcal(obcd2* w1, obcd2* w2) {
    const double x = dbkRead(w1);
    const double y = dbkRead(w2);
    const bool xInf = std::isinf(x);
    const bool yInf = std::isinf(y);
    if (!xInf && !yInf)
        dbkStore(w1, x - y);
    else if (xInf && yInf)
        dbkSameSign(x, y) ? Cal_setundef_OBC2(w1) : dbkStore(w1, x);
    else
        dbkStore(w1, xInf ? x : -y);
    return 0;
}

int dbl_mulcal(obcd2* w1, obcd2* w2) {
    const double x = dbkRead(w1);
    const double y = dbkRead(w2);
    if (std::isinf(x) || std::isinf(y)) {
        const int sign = signval(x) * signval(y);
        sign == 0 ? Cal_setundef_OBC2(w1) : dbkStoreInf(w1, sign);
        return 0;
    }
    dbkStore(w1, x * y);
    return 0;
}

int dbl_divcal(obcd2* w1, obcd2* w2) {
    const double x = dbkRead(w1);
    const double y = dbkRead(w2);
    if (y == 0) {
        // A divisor that only reads as zero (below the double range) is not
        // zero: the quotient overflows like any other beyond the range.
        const int divisorSign = dbkWordSign(w2);
        if (divisorSign == 0)
            Cal_setundef_OBC2(w1);
        else if (x == 0)
            dbkStore(w1, 0.0);
        else
            dbkStoreInf(w1, signval(x) * divisorSign);
        return 0;
    }
    const bool xInf = std::isinf(x);
    if (std::isinf(y)) {
        xInf ? Cal_setundef_OBC2(w1) : dbkStore(w1, 0.0);
        return 0;
    }
    dbkStore(w1, xInf ? x * signval(y) : x / y);
    return 0;
}

int dbl_root(obcd2* w) {
    dbkStore(w, std::sqrt(dbkRead(w)));
    return 0;
}

void dbl_abso(void* word) {
    const uint16_t v = bcd_getword(word);
    if (v > EXPW_NEG)
        bcd_setword(word, static_cast<uint16_t>(v - EXPW_NEG));
}

void dbl_sgn(obcd* x) {
    const int sign = dbkWordSign(x);
    Cal_setn_OBC(sign == 0 ? 0 : 1, x);
    if (sign < 0)
        obcd_setexpword(x, static_cast<uint16_t>(EXPW_NEG + 0x1000));
}

void dbl_fix(obcd2* w) {
    const double x = dbkRead(w);
    std::isinf(x) ? Cal_setundef_OBC2(w) : dbkStore(w, std::trunc(x));
}

void dbl_frac(obcd2* w) {
    const double x = dbkRead(w);
    std::isinf(x) ? Cal_setundef_OBC2(w) : dbkStore(w, x - std::trunc(x));
}

uint16_t dbl_comp(obcd* x1, obcd* x2) {
    const double x = dbkRead(x1);
    const double y = dbkRead(x2);
    const bool xInf = std::isinf(x);
    const bool yInf = std::isinf(y);
    if (!xInf && !yInf)
        return x > y ? RGT : x == y ? REQ : RLT;
    if (!xInf)
        return y > 0 ? RLT : RGT;
    if (yInf && dbkSameSign(x, y)) {
        // Two numbers beyond the double range cannot be told apart.
        Cal_setundef_OBC(x1);
        return RNONE;
    }
    return x > 0 ? RGT : RLT;
}

uint16_t dbl_compz(obcd* x) { return dbkCompz(x); }
uint16_t dbl_compzs(obcd2* w) { return dbkCompz(w); }

uint16_t dbl_equal(obcd* x1, obcd* x2) {
    const double x = dbkRead(x1);
    const double y = dbkRead(x2);
    if (!std::isinf(x))
        return !std::isinf(y) && x == y ? REQ : RNE;
    if (std::isinf(y) && dbkSameSign(x, y)) {
        Cal_setundef_OBC(x1);
        return RNONE;
    }
    return RNE;
}

uint16_t dbl_equalz(obcd* x) { return dbkCompz(x) == REQ ? REQ : RNE; }

uint16_t dbl_wtype(obcd* x) { return x->b[0] > 15 || obcd_expword(x) != 0 ? CCOMP : CREAL; }

void dbl_inv(void* word) {
    const uint16_t v = bcd_getword(word);
    if (v == 0)
        return;
    bcd_setword(word, static_cast<uint16_t>(v <= EXPW_NEG ? v + EXPW_NEG : v - EXPW_NEG));
}

void dbl_intg(obcd2* w) {
    const double x = dbkRead(w);
    if (std::isinf(x)) {
        Cal_setundef_OBC2(w);
        return;
    }
    double t = std::trunc(x);
    if (x < 0 && t != x)
        t -= 1;
    dbkStore(w, t);
}

// Halves away from zero, as in the default back end: -2.5 gives -3.
void dbl_cint(obcd2* w) {
    const double x = dbkRead(w);
    std::isinf(x) ? Cal_setundef_OBC2(w) : dbkStore(w, std::round(x));
}

void dbl_cintx(obcd2* w, int n) { dbkRoundToDigits(w, n, 0.5); }

// Up in magnitude, so negative values move away from zero.
void dbl_rndupx(obcd2* w, int n) { dbkRoundToDigits(w, n, 0.9); }

void dbl_digint(obcd2*) {}

int16_t dbl_wexpnt(void* word) {
    const uint16_t v = bcd_getword(word);
    const int value = ((v >> 12) & 0xF) * 1000 + ((v >> 8) & 0xF) * 100 + ((v >> 4) & 0xF) * 10 + (v & 0xF);
    return static_cast<int16_t>(value <= 5000 ? value - 1000 : value - 6000);
}

void dbl_expnt(obcd* x) { dbl_wtoo(dbl_wexpnt(x->b + CINDIG), x); }

uint16_t dbl_shift(obcd* x, int16_t n) {
    const double v = dbkRead(x);
    const double scale = std::pow(10.0, n);
    const double r = v * scale;
    if (std::isfinite(v) && std::isfinite(scale) && std::isfinite(r)) {
        DoubleToNormalOBCD(x, r);
        return 0;
    }
    return Cal_seterr_OBC(CALERR_SHIFT_OVERFLOW, x);
}

uint16_t dbl_shifts(obcd2* w, int16_t n) {
    const double v = dbkRead(w);
    const double scale = std::pow(10.0, n);
    const double r = v * scale;
    if (std::isfinite(v) && std::isfinite(scale) && std::isfinite(r)) {
        DoubleToNormalOBCD2(w, r);
        return 0;
    }
    return Cal_seterr_OBC2(CALERR_SHIFT_OVERFLOW, w);
}

void dbl_wtoo(int n, obcd* x) { dbkIntToObcd(n, x); }

void dbl_ltoo(int32_t n, obcd* x) { dbkIntToObcd(n, x); }

int16_t dbl_otow(obcd* x, int16_t* out) {
    *out = static_cast<int16_t>(dbkCeilClamped(dbkRead(x), INT16_MIN, INT16_MAX));
    return *out;
}

int32_t dbl_otol(obcd* x, int32_t* out) {
    *out = static_cast<int32_t>(dbkCeilClamped(dbkRead(x), INT32_MIN, INT32_MAX));
    return *out;
}

// Once the product is infinite and every factor left is positive, it stays
// infinite: stop there instead of counting r down from up to 1E10.
int dbl_npr(obcd2* w1, obcd2* w2) {
    double x = dbkRead(w1);
    double y = dbkRead(w2);
    if (std::isinf(x) || std::isinf(y)) {
        Cal_setundef_OBC2(w1);
        return 0;
    }
    double p = 1;
    while (y > 0) {
        p *= x;
        x -= 1;
        y -= 1;
        if (p == 0 || (std::isinf(p) && x - std::ceil(y) + 1 > 0))
            break;
    }
    dbkStore(w1, p);
    return 0;
}

int dbl_ncr(obcd2* w1, obcd2* w2) {
    double x = dbkRead(w1);
    double y = dbkRead(w2);
    if (std::isinf(x) || std::isinf(y)) {
        Cal_setundef_OBC2(w1);
        return 0;
    }
    double p = 1;
    while (y > 0) {
        p *= x / y;
        x -= 1;
        y -= 1;
        if (p == 0 || (std::isinf(p) && x - std::ceil(y) + 1 > 0))
            break;
    }
    dbkStore(w1, p);
    return 0;
}

void dbl_asmlog(obcd2* w) { dbkLog(w, dbkLog10); }
void dbl_ln(obcd2* w) { dbkLog(w, dbkLn); }
// log1p keeps the digits of a small argument that 1 + x would lose.
void dbl_flog(obcd2* w) { dbkLog(w, dbkLog10p1); }
void dbl_fln(obcd2* w) { dbkLog(w, dbkLnp1); }

void dbl_asmexp(obcd2* w) { dbkExp(w, dbkExp10, 0.0); }
void dbl_fexp(obcd2* w) { dbkExp(w, dbkExp10m1, -1.0); }
void dbl_expe(obcd2* w) { dbkExp(w, dbkExpE, 0.0); }

void dbl_asmpow(obcd2* w1, obcd2* w2) {
    const double x = dbkRead(w1);
    const double y = dbkRead(w2);
    if (x == 0 && y <= 0) {
        Cal_setundef_OBC2(w1);
    } else if (y == 0) {
        dbkStore(w1, 1.0);
    } else if (x < 0 && std::isfinite(y) && !dbkIsInteger(y)) {
        Cal_seterr_OBC2(CALERR_RANGE, w1);
    } else if (std::isinf(y) && y > 0) {
        if (x == 1)
            dbkStore(w1, 1.0);
        else if (x > 1)
            Cal_setinfp_OBC2(w1);
        else if (x > -1)
            dbkStore(w1, 0.0);
        else
            Cal_setundef_OBC2(w1);
    } else if (std::isinf(y)) {
        if (x == 1)
            dbkStore(w1, 1.0);
        else if (x > 1 || x < -1)
            dbkStore(w1, 0.0);
        else if (x > 0)
            Cal_setinfp_OBC2(w1);
        else
            Cal_setundef_OBC2(w1);
    } else if (std::isinf(x) && x > 0) {
        y > 0 ? Cal_setinfp_OBC2(w1) : dbkStore(w1, 0.0);
    } else if (std::isinf(x)) {
        if (y < 0)
            dbkStore(w1, 0.0);
        else if (!dbkIsInteger(y))
            Cal_setundef_OBC2(w1);
        else
            dbkStoreInf(w1, std::fmod(y, 2.0) != 0 ? -1 : 1);
    } else {
        dbkStore(w1, std::pow(x, y));
    }
}

// The y-th root x^(1/y). A negative radicand has a real root for an
// integral index: odd gives the negative root, even the root of |x|.
void dbl_powrt(obcd2* w1, obcd2* w2) {
    const double x = dbkRead(w1);
    const double y = dbkRead(w2);
    int sign = 1;
    if (y == 0 || std::isnan(y) || (x < 0 && (!dbkIsInteger(y) || std::fabs(y) < 1))) {
        Cal_setundef_OBC2(w1);
        return;
    }
    if (x < 0 && std::fmod(y, 2.0) != 0)
        sign = -1;
    const double p = sign * std::pow(std::fabs(x), 1 / y);
    if (std::isinf(p)) {
        Cal_seterr_OBC2(CALERR_POW_OVERFLOW, w1);
        return;
    }
    dbkStore(w1, p);
}

void dbl_asmsin(obcd2* w, int unit) { dbkTrig(w, unit, dbkSin); }
void dbl_asmcos(obcd2* w, int unit) { dbkTrig(w, unit, dbkCos); }
void dbl_asmtan(obcd2* w, int unit) { dbkTrig(w, unit, dbkTan); }

// Arc functions answer in grads.
void dbl_asmasin(obcd2* w) { dbkStore(w, std::asin(dbkRead(w)) * 200 / kDbkPi); }
void dbl_asmacos(obcd2* w) { dbkStore(w, std::acos(dbkRead(w)) * 200 / kDbkPi); }

void dbl_asmatan(obcd2* w) {
    const double x = dbkRead(w);
    dbkStore(w, std::isinf(x) ? (x > 0 ? 100.0 : -100.0) : std::atan(x) * 200 / kDbkPi);
}

void dbl_asmsinh(obcd2* w) {
    const double x = dbkRead(w);
    dbkStore(w, std::isinf(x) ? x : std::sinh(x));
}

void dbl_asmcosh(obcd2* w) {
    const double x = dbkRead(w);
    std::isinf(x) ? Cal_setinfp_OBC2(w) : dbkStore(w, std::cosh(x));
}

void dbl_asmtanh(obcd2* w) {
    const double x = dbkRead(w);
    dbkStore(w, std::isinf(x) ? (x > 0 ? 1.0 : -1.0) : std::tanh(x));
}

// The inverse hyperbolics come from the C library: ln(x + sqrt(x^2 + 1))
// overflows from |x| = 1E154 on and loses half the digits of a small x.
void dbl_vz_asinh(obcd2* w) {
    const double x = dbkRead(w);
    dbkStore(w, std::isinf(x) ? x : std::asinh(x));
}

void dbl_vz_acosh(obcd2* w) {
    const double x = dbkRead(w);
    if (std::isinf(x))
        x > 0 ? Cal_setinfp_OBC2(w) : Cal_setundef_OBC2(w);
    else
        dbkStore(w, std::acosh(x));
}

void dbl_vz_atanh(obcd2* w) { dbkStore(w, std::atanh(dbkRead(w))); }

void dbl_sinht(obcd2* w) { dbl_asmsinh(w); }
void dbl_tanht(obcd2* w) { dbl_asmtanh(w); }
void dbl_asinht(obcd2* w) { dbl_vz_asinh(w); }
void dbl_atanht(obcd2* w) { dbl_vz_atanh(w); }

uint16_t dbl_hexdec(int n) {
    return static_cast<uint16_t>((n / 1000) * 0x1000 + (n / 100 % 10) * 0x100 + (n / 10 % 10) * 0x10 + n % 10);
}

uint16_t dbl_dechex(uint32_t b) {
    return static_cast<uint16_t>(((b >> 12) & 0xF) * 1000 + ((b >> 8) & 0xF) * 100 + ((b >> 4) & 0xF) * 10 +
                                 (b & 0xF));
}
