// Command codes of the intermediate code and the CAS tags they stand for.
#pragma once

#include <cstdint>

// The tag of a 2-byte command code (first byte high), by the command's
// word; 0 for a code that is no CAS command.
uint8_t alg_tag_from_internal(unsigned code);
