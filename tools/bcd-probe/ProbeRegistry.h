// The calls bcd-probe can make: one row per C function, found by its exact
// name. Operands and results are read and written as text (see ProbeInvoke.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace probe {

// Runs the call with the operand tokens and returns the output line.
using ProbeFn = std::string (*)(const std::vector<std::string>& operands);

struct ProbeEntry {
    const char* name;
    ProbeFn call;
};

const ProbeEntry* findProbe(std::string_view name);

// One input line in, one output line out (without the line end).
std::string runProbeLine(const std::string& line);

} // namespace probe
