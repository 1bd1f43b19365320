// The tags of the constants that the intermediate code writes as 2-byte codes.
#pragma once

#include <cstdint>

// pi, e, i, infinity and the constant words (Identity, No Solution,
// Undefined, TRUE, FALSE) by their codes E401 to E40A, and the last answer
// by E4CF; 0 for any other code.
uint8_t alg_constant_from_internal(unsigned code);
