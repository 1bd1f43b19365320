// TEMPORARY stubs: replaced by the real routines.
#include "numbers/DoubleBackend.h"
// The conversions between the two forms have empty bodies: the destination is not filled from the
// source and keeps whatever it held before the call.
void dbl_ext(obcd*, obcd2*) {}
void dbl_rtn(obcd2*, obcd*) {}
void dbl_vz_round(obcd*) {}
uint16_t dbl_jerror(obcd*) { return 0; }
uint16_t dbl_jerrors(obcd2*) { return 0; }
uint16_t dbl_jnum(obcd*) { return 0; }
uint16_t dbl_jnums(obcd2*) { return 0; }
// Status 0 is what _addcal, _mulcal and _divcal return for an ordinary non-zero result, so a
// caller that stops on a non-zero status carries on here, with its first operand unchanged. That
// holds for every input, a zero divisor included.
int dbl_addcal(obcd2*, obcd2*) { return 0; }
int dbl_subcal(obcd2*, obcd2*) { return 0; }
int dbl_mulcal(obcd2*, obcd2*) { return 0; }
int dbl_divcal(obcd2*, obcd2*) { return 0; }
int dbl_root(obcd2*) { return 0; }
void dbl_abso(void*) {}
void dbl_sgn(obcd*) {}
void dbl_fix(obcd2*) {}
void dbl_frac(obcd2*) {}
// The relation and class results are a constant 0 whatever the operands hold, so they say nothing
// about order, sign or kind.
uint16_t dbl_comp(obcd*, obcd*) { return 0; }
uint16_t dbl_compz(obcd*) { return 0; }
uint16_t dbl_compzs(obcd2*) { return 0; }
uint16_t dbl_equal(obcd*, obcd*) { return 0; }
uint16_t dbl_equalz(obcd*) { return 0; }
uint16_t dbl_wtype(obcd*) { return 0; }
void dbl_inv(void*) {}
void dbl_intg(obcd2*) {}
void dbl_cint(obcd2*) {}
void dbl_cintx(obcd2*, int) {}
void dbl_rndupx(obcd2*, int) {}
void dbl_digint(obcd2*) {}
int16_t dbl_wexpnt(void*) { return 0; }
void dbl_expnt(obcd*) {}
uint16_t dbl_shift(obcd*, int16_t) { return 0; }
uint16_t dbl_shifts(obcd2*, int16_t) { return 0; }
void dbl_wtoo(int, obcd*) {}
// The int16_t behind the second pointer is not written; a caller that reads it afterwards must
// have set it before the call. The same goes for dbl_otol.
int16_t dbl_otow(obcd*, int16_t*) { return 0; }
void dbl_ltoo(int32_t, obcd*) {}
int32_t dbl_otol(obcd*, int32_t*) { return 0; }
int dbl_npr(obcd2*, obcd2*) { return 0; }
int dbl_ncr(obcd2*, obcd2*) { return 0; }
void dbl_asmlog(obcd2*) {}
void dbl_ln(obcd2*) {}
void dbl_flog(obcd2*) {}
void dbl_fln(obcd2*) {}
void dbl_asmexp(obcd2*) {}
void dbl_fexp(obcd2*) {}
void dbl_expe(obcd2*) {}
void dbl_asmpow(obcd2*, obcd2*) {}
void dbl_powrt(obcd2*, obcd2*) {}
void dbl_asmsin(obcd2*, int) {}
void dbl_asmcos(obcd2*, int) {}
void dbl_asmtan(obcd2*, int) {}
void dbl_asmasin(obcd2*) {}
void dbl_asmacos(obcd2*) {}
void dbl_asmatan(obcd2*) {}
void dbl_asmsinh(obcd2*) {}
void dbl_asmcosh(obcd2*) {}
void dbl_asmtanh(obcd2*) {}
void dbl_vz_asinh(obcd2*) {}
void dbl_vz_acosh(obcd2*) {}
void dbl_vz_atanh(obcd2*) {}
void dbl_sinht(obcd2*) {}
void dbl_tanht(obcd2*) {}
void dbl_asinht(obcd2*) {}
void dbl_atanht(obcd2*) {}
uint16_t dbl_hexdec(int) { return 0; }
uint16_t dbl_dechex(uint32_t) { return 0; }
// Hands back the caller's buffer without writing to it, not even a terminator, so it reads as a
// text only if it already held one.
char* Cal_toascii_OBC(const obcd*, char* text) { return text; }
char* Cal_toascii_OBC2(const obcd2*, char* text) { return text; }
void Cal_asciito_OBC(char*, int, int, obcd*) {}
void Cal_asciito_OBC2(char*, int, int, obcd2*) {}
#include "numbers/Primitives.h"
// The table is left as the caller passed it, so after false its entries are only what the caller
// put there.
bool LoadExternalObcdApi(TOBCDAPI*) { return false; }
void SetCalLibraryPath(const char*) {}
