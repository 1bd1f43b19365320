// Plain-value entries of the continuous distributions for the algebra
// system: each builds its record, calls the record function with a null
// first argument and copies the result out, also when the function failed.
// They return the function's error number.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

uint16_t nnpp(obcd x, obcd sigma, obcd mu, obcd* result);
uint16_t ntpp(obcd x, obcd df, obcd* result);
uint16_t nxpp(obcd x, obcd df, obcd* result);
uint16_t nfpp(obcd x, obcd n, obcd d, obcd* result);
// With zlower not null also the standardised bounds (zupper must then be
// given too).
uint16_t nnxp(obcd lower, obcd upper, obcd sigma, obcd mu, obcd* result, obcd* zlower, obcd* zupper);
// With first not null also the two bounds as given (second must then be
// given too).
uint16_t ntxp(obcd lower, obcd upper, obcd df, obcd* result, obcd* first, obcd* second);
uint16_t nxxp(obcd lower, obcd upper, obcd df, obcd* result);
uint16_t nfxp(obcd lower, obcd upper, obcd n, obcd d, obcd* result);
