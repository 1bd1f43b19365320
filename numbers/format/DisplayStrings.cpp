/*
 * Defines the two-byte sign characters, alone and followed by a 1.
 */
#include "numbers/format/DisplayFormat.h"

const char PLUS_STRING[] = "\xEC\xEA";
const char MINUS_STRING[] = "\xEC\xEB";
// The literal is split because a 1 directly after \xEA would be read as part of the hex escape.
const char PLUS_ONE_STRING[] = "\xEC\xEA" "1";
const char MINUS_ONE_STRING[] = "\xEC\xEB" "1";
