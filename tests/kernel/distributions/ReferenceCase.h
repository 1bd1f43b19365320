// A row of a reference table for the distribution functions: up to five
// arguments as text and the value they must give, and the call that names
// the row in a failure message.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "numbers/obcd.h"
#include "support/BcdText.h"

namespace distref {

struct RefCase {
    const char* args[5];
    const char* want;
};

// The function under test on a row's arguments: its error number, the value
// into the obcd.
using Eval = std::function<uint16_t(const RefCase&, obcd*)>;

// Argument i of a row.
inline obcd A(const RefCase& c, int i) { return bcdtest::X(c.args[i]); }

// "name(arg, arg, ...)".
inline std::string describe(const char* name, const RefCase& c) {
    std::string s = std::string(name) + "(";
    for (int i = 0; i < 5 && c.args[i]; ++i) s += (i ? ", " : "") + std::string(c.args[i]);
    return s + ")";
}

} // namespace distref
