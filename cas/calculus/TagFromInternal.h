// Command codes of the intermediate code and the CAS tags they stand for.
#pragma once

#include <cstdint>

// The tag of a function's 2-byte code (first byte high); 0 for a code that
// names no CAS function (the statistics codes the parser treats itself).
uint8_t alg_tag_from_internal(unsigned code);
