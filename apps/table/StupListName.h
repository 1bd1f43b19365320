// The folder and list names that the set-up keeps in the system list
// "StupList" (elements 0 and 1 for the number table's list, 2 and 3 for the
// summary table's): 12-byte elements that a loaded document may fill with
// anything, and that end up inside CAS commands.
#pragma once

#include <cstdint>
#include <string>

// 0 with out the name of element index, or 4 when it cannot be read or is
// no name: more than 8 bytes, no NUL within its 12 bytes, not a letter (or
// a two-byte character) first, or a byte other than a letter, digit, "_"
// or two-byte character later.
int ReadStupListName(uint32_t index, std::string& out);
