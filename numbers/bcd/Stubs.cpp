// TEMPORARY stubs: replaced by the real routines.
#include "numbers/bcd/DefaultBackend.h"
void _ext(obcd*, obcd2*) {}
void _rtn(obcd2*, obcd*) {}
void _round(obcd*) {}
uint16_t _jerror(obcd*) { return 0; }
uint16_t _jerrors(obcd2*) { return 0; }
uint16_t _jnum(obcd*) { return 0; }
uint16_t _jnums(obcd2*) { return 0; }
int _addcal(obcd2*, obcd2*) { return 0; }
int _subcal(obcd2*, obcd2*) { return 0; }
int _mulcal(obcd2*, obcd2*) { return 0; }
int _divcal(obcd2*, obcd2*) { return 0; }
int _root(obcd2*) { return 0; }
void _abso(void*) {}
void _sgn(obcd*) {}
void _fix(obcd2*) {}
void _frac(obcd2*) {}
uint16_t _comp(obcd*, obcd*) { return 0; }
uint16_t _compz(obcd*) { return 0; }
uint16_t _compzs(obcd2*) { return 0; }
uint16_t _equal(obcd*, obcd*) { return 0; }
uint16_t _equalz(obcd*) { return 0; }
uint16_t _wtype(obcd*) { return 0; }
void _inv(void*) {}
void _intg(obcd2*) {}
void _cint(obcd2*) {}
void _cintx(obcd2*, int) {}
void _rndupx(obcd2*, int) {}
void _digint(obcd2*) {}
int16_t _wexpnt(void*) { return 0; }
void _expnt(obcd*) {}
uint16_t _shift(obcd*, int16_t) { return 0; }
uint16_t _shifts(obcd2*, int16_t) { return 0; }
void _wtoo(int, obcd*) {}
int16_t _otow(obcd*, int16_t*) { return 0; }
void _ltoo(int32_t, obcd*) {}
int32_t _otol(obcd*, int32_t*) { return 0; }
int _npr(obcd2*, obcd2*) { return 0; }
int _ncr(obcd2*, obcd2*) { return 0; }
void _log(obcd2*) {}
void _ln(obcd2*) {}
void _flog(obcd2*) {}
void _fln(obcd2*) {}
void _exp(obcd2*) {}
void _fexp(obcd2*) {}
void _expe(obcd2*) {}
void _pow(obcd2*, obcd2*) {}
void _powrt(obcd2*, obcd2*) {}
void _sin(obcd2*, int) {}
void _cos(obcd2*, int) {}
void _tan(obcd2*, int) {}
void _asin(obcd2*) {}
void _acos(obcd2*) {}
void _atan(obcd2*) {}
void _sinh(obcd2*) {}
void _cosh(obcd2*) {}
void _tanh(obcd2*) {}
void _asinh(obcd2*) {}
void _acosh(obcd2*) {}
void _atanh(obcd2*) {}
void _sinht(obcd2*) {}
void _tanht(obcd2*) {}
void _asinht(obcd2*) {}
void _atanht(obcd2*) {}
uint16_t _hexdec(int) { return 0; }
uint16_t _dechex(uint32_t) { return 0; }
int _addcalrnd(obcd2*, obcd2*) { return 0; }
int _subcalrnd(obcd2*, obcd2*) { return 0; }
