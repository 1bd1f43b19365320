// The tags of the constants that the intermediate code writes as 2-byte codes.
#pragma once

#include <cstdint>

// pi, e, i, infinity, Undefined, Identity, FALSE, TRUE and the last answer
// by their codes; 0 for any other code. The exponent mark (E404) and the
// No Solution word (E409) are no constants: the parser takes E409 as a
// name like any other code it has no constant for, and the whole line
// "No Solution" stays the way to enter that result.
uint8_t alg_constant_from_internal(unsigned code);
