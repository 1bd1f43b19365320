// TEMPORARY stubs: replaced by the real routines.
#include "numbers/bcd/DefaultBackend.h"
// The bodies here are empty, so a call leaves its operands exactly as they came in and reports
// nothing; the int of the sine, cosine and tangent forms is not read.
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
