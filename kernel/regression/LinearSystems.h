// Simultaneous linear equations A x = b of the regressions, in exact
// fractions wherever the entries allow: Cramer's rule for two unknowns,
// Crout's factorisation with partial pivoting otherwise. The solution is
// turned into decimal numbers once, at the end.
#pragma once

#include <cstdint>

#include "kernel/equations/Fractions.h"
#include "numbers/obcd.h"

// A (n x n), b and x (n x 1) are matrices of the folder, A and b uniformly
// real or uniformly complex. Answers 0 with the solution in x; 8 an entry
// that is not a finite number, 18 a singular system, 27 mixed or empty
// matrices or a solution that is not finite, 4 an element that cannot be
// read or written, 1 a break. A and b never change; x is written only
// when every component of the solution is known.
uint16_t Cal_Equa_Siml(uint16_t n, const char* folder, const char* a, const char* b, const char* x);

// One matrix element as a complex fraction (a 24-byte element is the real
// part, the imaginary part 0/1) and back (24 bytes when the imaginary part
// is zero or fails and the element is not already 48 bytes).
int ClibGetFMatData(const char* folder, const char* name, uint32_t row, uint32_t column, CalComplexFraction* value);
int ClibSetFMatData(const char* folder, const char* name, uint32_t row, uint32_t column,
                    const CalComplexFraction* value);
// One matrix element as a cbcd (a 12-byte element is the real part) and
// back (12 bytes, type real, when the value is real and the element is not
// already 24 bytes).
int ClibGetCMatData(const char* folder, const char* name, uint32_t row, uint32_t column, cbcd* value);
int ClibSetCMatData(const char* folder, const char* name, uint32_t row, uint32_t column, const cbcd* value);
