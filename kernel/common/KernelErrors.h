// Error numbers of the numeric and statistics kernel. A kernel entry returns
// one of these (0 for success), or stores it in a result value as an error
// value; the program commands, the statistics application and the CAS show
// the message that belongs to the number.
#pragma once

#include <cstdint>

enum KernelError : uint16_t {
    KERR_NONE = 0,
    KERR_BREAK = 1,          // "Break"
    KERR_EXCEPTION = 3,      // polynomial root finding failed
    KERR_MEMORY = 4,         // "Insufficient Memory"
    KERR_ARGUMENT = 8,       // "Incorrect Argument"
    KERR_DIMENSION = 9,      // "Invalid Dimension"
    KERR_OVERFLOW = 15,      // "Overflow"
    KERR_DOMAIN = 16,        // "Domain"
    KERR_NON_REAL = 17,      // "Non-Real in Calc"
    KERR_NO_SOLUTION = 18,   // "No Solution"
    KERR_CANT_SOLVE = 27,    // "Can't Solve!"
    KERR_RANGE = 28,         // "Invalid Range Value"
    KERR_TIMED_OUT = 29,     // "Timed out."
    KERR_DATA_TYPE = 32,     // "Invalid Data Type"
    KERR_WRONG_TYPE = 43,    // "Wrong Argument Type"
    KERR_DIVISION_BY_0 = 44, // "Division by 0"
    KERR_LOCKED = 47,        // "Locked or Protected"
    KERR_STAT = 53,          // "Stat Calculation"
    KERR_UNDEFINED_VAR = 65, // "Undefined Variable"
};
