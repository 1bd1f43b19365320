// The text of a graph mirrored in y = x: x and y exchanged where they stand
// alone as names, two-byte characters copied whole.
#pragma once

#include <string>

std::string InverseFormulaText(const std::string& calculatorText);
