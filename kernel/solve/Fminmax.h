// Numeric minimum and maximum of a function of one variable between two
// bounds: sampling on a decimal grid, then refining around the best sample
// by successive tenths of the grid step down to the requested decimals.
#pragma once

#include "numbers/obcd.h"

// mode 0 minimum, 1 maximum; precision an integer 1 to 9, the decimals of
// the last step; angle and complexSetting are set-up flags 2 and 3 during
// the search. Returns 0 with the abscissa and the value (an infinite
// extremum included), 8 (a logical bound, a bad precision), 16 (bounds not
// in order), 27 (no real value, or no convergence), or an evaluation error;
// on an error both outputs hold the error value.
int Cal_Fminmax(int mode, const unsigned char* expression, const unsigned char* variable, const obcd* lower,
                const obcd* upper, const obcd* precision, int angle, int complexSetting, obcd* abscissa,
                obcd* value);

// The grid of a range: H the largest power of ten not above a hundredth of
// it, n the number of grid points. Returns the error of converting n.
int Cal_width(const obcd* lo, const obcd* hi, obcd* H, int16_t* n);
