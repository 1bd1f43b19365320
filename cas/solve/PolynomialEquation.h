// Numeric roots of a polynomial with real or complex coefficients held in a
// main-memory list: Laguerre's method on a working copy, each root polished
// against the given polynomial and the working polynomial deflated by it;
// the roots are then sorted (real roots first) and equal roots merged.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Roots of the degree-n polynomial whose n + 1 coefficients (highest power
// first) are the list coefName of folder; writes the distinct roots into
// the n-element complex list rootName and their multiplicities into the
// n-element 4-byte list multName (a multiplicity 0 ends the roots).
// Returns 0, 8 (leading coefficient zero or a coefficient no number), 3
// (no convergence), 27 (a root no number), 4 (a list failure) or an error
// of the arithmetic. On a failure the three lists are deleted. A break
// raises the CAS break and leaves the lists to the caller.
int Cal_Equa_Poly(int n, const char* folder, const char* coefName, const char* rootName,
                  const char* multName);

// One root of the monic working polynomial a[0..m] (a[k] the coefficient
// of x^k) starting from x; iterations receives the last iteration number.
uint16_t Cal_lauger(const cbcd* a, int m, cbcd* x, int16_t* iterations, const obcd* bound);
// Polishes x against the polynomial coefficients[0..n] (highest power
// first): a 6-digit rounding, a short fraction, or a dropped tiny part is
// taken when it fits at least as well (mode 1) or better (mode 0).
uint16_t Cal_reform(const cbcd* coefficients, int n, cbcd* x, int mode);
// Each part of z replaced by a fraction with at most 5 digits in all; 1
// when both parts were replaced, else 0.
int Cal_Rf_defrac(cbcd* z);

// List access of complex and 4-byte elements (index from 0).
int ClibGetCListData(const char* folder, const char* name, uint32_t index, cbcd* value);
int ClibSetCListData(const char* folder, const char* name, uint32_t index, const cbcd* value);
int ClibGetwListData(const char* folder, const char* name, uint32_t index, int32_t* value);
