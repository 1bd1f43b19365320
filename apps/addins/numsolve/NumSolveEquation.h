// The numeric solver's equation as main memory keeps it: the text item
// "SolveEq" in "system", its NUL included, padded to whole words.
#pragma once

#include <cstdint>
#include <string>

// The text an item of size bytes holds: up to its first zero byte, or to
// its end when it has none (an item read from an imported file may lack
// the terminator).
std::string NumSolveEquationText(const unsigned char* data, uint32_t size);
// The stored equation; empty when there is none.
std::string ReadSolveEq();
// Stores text as the equation: 0, or the main-memory error.
int WriteSolveEq(const char* text);
// Forgets the stored equation.
void DeleteSolveEq();
