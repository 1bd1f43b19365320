// The settings of the graph's modify mode kept in main memory: six system
// reals (start, end and step of the two modify variables, E4 26 to E4 2B)
// and the list "Modify" of "system" naming the two variables.
#pragma once

#include <string>

#include "numbers/obcd.h"

constexpr int kModifyRealCount = 6;
// Places of the six reals.
enum ModifyReal { kModifyStart1, kModifyEnd1, kModifyStep1, kModifyStart2, kModifyEnd2, kModifyStep2 };

const char* ModifyRealName(int i);
// The six reals; one that cannot be read is 0.
void ReadModifyReals(obcd (&values)[kModifyRealCount]);
int WriteModifyReal(int i, const obcd& value);
// The name of modify variable element + 1 (element 0 or 1), at most 8
// bytes and never a split two-byte character; empty when the list or the
// element is missing or is not a text.
std::string ReadModifyName(int element);
int WriteModifyName(int element, const char* name);
