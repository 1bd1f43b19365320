// Rounding of obcd values to significant digits and to a clean last place.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// Rounded half away from zero to n - 1 significant digits (callers pass one
// more than the digits they want). Infinities give error 8, n outside
// 1..15 error 16; zero stays.
uint16_t Cal_cintx_OBC(obcd* x, int n);
// The same, rounded up in magnitude.
uint16_t Cal_roundupx_OBC(obcd* x, int n);
// Snaps the last four digits in place: 0000-0009 become 0000, 9991-9999
// become 0000 with a carry into digit 11. Infinities and zero stay.
uint16_t Cal_round_OBC(obcd* x);
