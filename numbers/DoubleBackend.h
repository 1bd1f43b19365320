// Number mode 0: every primitive computed in IEEE double precision through
// decimal text (13 significant digits), and the conversions between the BCD
// forms and text or doubles that this back end is built on.
#pragma once

#include "numbers/obcd.h"

// Text forms: "0" for zero, else [-]d.dddddddddddddd[E[-]n] (14 further digits
// for obcd, 22 for obcd2). Return the caller's buffer; obcd needs 24 bytes,
// obcd2 32.
char* Cal_toascii_OBC(const obcd* x, char* text);
char* Cal_toascii_OBC2(const obcd2* w, char* text);

// Digit input in the manner of ecvt: value 0.d1d2... x 10^decpt. The digit
// string is used as working space and overwritten.
void Cal_asciito_OBC(char* digits, int decpt, int neg, obcd* x);
void Cal_asciito_OBC2(char* digits, int decpt, int neg, obcd2* w);

// Conversions between doubles and the BCD forms.
void DoubleToNormalOBCD(obcd* x, double v);
void DoubleToNormalOBCD2(obcd2* w, double v);
void DoubleToOBCD2(obcd2* w, double v);
double NormalOBCDToDouble(const obcd* x);
double NormalOBCD2ToDouble(const obcd2* w);
int signval(double v);
bool error(double v);

// The mode-0 implementations of the primitives, slot for slot (the rounded
// addition and subtraction always use the default back end).
void dbl_ext(obcd* x, obcd2* w);
void dbl_rtn(obcd2* w, obcd* x);
void dbl_vz_round(obcd* x);
uint16_t dbl_jerror(obcd* x);
uint16_t dbl_jerrors(obcd2* w);
uint16_t dbl_jnum(obcd* x);
uint16_t dbl_jnums(obcd2* w);
int dbl_addcal(obcd2* w1, obcd2* w2);
int dbl_subcal(obcd2* w1, obcd2* w2);
int dbl_mulcal(obcd2* w1, obcd2* w2);
int dbl_divcal(obcd2* w1, obcd2* w2);
int dbl_root(obcd2* w);
void dbl_abso(void* word);
void dbl_sgn(obcd* x);
void dbl_fix(obcd2* w);
void dbl_frac(obcd2* w);
uint16_t dbl_comp(obcd* x1, obcd* x2);
uint16_t dbl_compz(obcd* x);
uint16_t dbl_compzs(obcd2* w);
uint16_t dbl_equal(obcd* x1, obcd* x2);
uint16_t dbl_equalz(obcd* x);
uint16_t dbl_wtype(obcd* x);
void dbl_inv(void* word);
void dbl_intg(obcd2* w);
void dbl_cint(obcd2* w);
void dbl_cintx(obcd2* w, int n);
void dbl_rndupx(obcd2* w, int n);
void dbl_digint(obcd2* w);
int16_t dbl_wexpnt(void* word);
void dbl_expnt(obcd* x);
uint16_t dbl_shift(obcd* x, int16_t n);
uint16_t dbl_shifts(obcd2* w, int16_t n);
void dbl_wtoo(int n, obcd* x);
int16_t dbl_otow(obcd* x, int16_t* out);
void dbl_ltoo(int32_t n, obcd* x);
int32_t dbl_otol(obcd* x, int32_t* out);
int dbl_npr(obcd2* w1, obcd2* w2);
int dbl_ncr(obcd2* w1, obcd2* w2);
void dbl_asmlog(obcd2* w);
void dbl_ln(obcd2* w);
void dbl_flog(obcd2* w);
void dbl_fln(obcd2* w);
void dbl_asmexp(obcd2* w);
void dbl_fexp(obcd2* w);
void dbl_expe(obcd2* w);
void dbl_asmpow(obcd2* w1, obcd2* w2);
void dbl_powrt(obcd2* w1, obcd2* w2);
void dbl_asmsin(obcd2* w, int unit);
void dbl_asmcos(obcd2* w, int unit);
void dbl_asmtan(obcd2* w, int unit);
void dbl_asmasin(obcd2* w);
void dbl_asmacos(obcd2* w);
void dbl_asmatan(obcd2* w);
void dbl_asmsinh(obcd2* w);
void dbl_asmcosh(obcd2* w);
void dbl_asmtanh(obcd2* w);
void dbl_vz_asinh(obcd2* w);
void dbl_vz_acosh(obcd2* w);
void dbl_vz_atanh(obcd2* w);
void dbl_sinht(obcd2* w);
void dbl_tanht(obcd2* w);
void dbl_asinht(obcd2* w);
void dbl_atanht(obcd2* w);
uint16_t dbl_hexdec(int n);
uint16_t dbl_dechex(uint32_t b);
