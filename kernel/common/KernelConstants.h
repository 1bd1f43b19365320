// The kernel's constants. Each setter writes all 12 bytes of its target.
// The large finite stand-ins for infinite bounds use the exponent 999 in the
// built-in decimal arithmetic (number mode 1) and 299 in the other modes,
// whose range is that of binary floating point.
#pragma once

#include "numbers/obcd.h"

void Cal_setNINF_OBC(obcd* x);    // -9.99E+999 (mode 1), -9.99E+299
void Cal_setPINF_OBC(obcd* x);    //  9.99E+999 (mode 1),  9.99E+299
void Cal_setNINF1_OBC(obcd* x);   // -1E+999 (mode 1), -1E+299
void Cal_setPINF1_OBC(obcd* x);   //  1E+999 (mode 1),  1E+299
void Cal_setsqrt2_OBC(obcd* x);   // 1.41421356237310
void Cal_setsqrt2pi_OBC(obcd* x); // 2.50662827463100
void Cal_setnmin_OBC(obcd* x);    // -2147483648
void Cal_set1em10(obcd* x);       // 1E-4: the name is older than the value
void Cal_set1e30(obcd* x);        // 1E+30
void Cal_set_xmax(obcd* x);       // 9E+999 in every mode

// The decimal exponent of the infinite stand-ins in the current mode.
int KernelInfiniteExponent();
