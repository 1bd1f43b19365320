// Stored expressions (list elements of type 18) as the kernel reads them:
// a number when the CAS evaluates the tree to one, else its text. The tree
// is copied out of its element first and refused when its size word runs
// past the element, so a damaged element is never read beyond its end.
#pragma once

#include <cstdint>
#include <string>

#include "numbers/obcd.h"

// 0 and the value; 2 for a tree that does not fit its element; else the
// conversion's status (15 for an overflow).
int KernelFlatNumber(const unsigned char* element, uint32_t size, cbcd* value);
// The text of the tree; false when it has none.
bool KernelFlatText(const unsigned char* element, uint32_t size, std::string* text);
