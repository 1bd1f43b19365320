// Copy of a 12-byte number.
#pragma once

#include "numbers/obcd.h"

void cpy(const obcd* src, obcd* dst);
