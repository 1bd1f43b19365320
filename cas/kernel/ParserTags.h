// Tags that the parser and the flat-tree reader build beyond the basic set.
#pragma once

#include <cstdint>

enum : uint8_t {
    PT_TAG_ARGS = 86,
    PT_TAG_DSOLVE = 96,
    PT_TAG_UNPROTECT = 117,
    PT_TAG_ELEMENT = 166,
    PT_TAG_COMP_TO_TRIG = 170,
    PT_TAG_SELECT = 180,
    PT_TAG_PERCENT = 198,
    PT_TAG_MOVE = 215,
    PT_TAG_CURSOR = 216,
    PT_TAG_LAPLACE = 219,
    PT_TAG_INV_LAPLACE = 222,
    PT_TAG_FOURIER = 228,
    PT_TAG_INV_FOURIER = 229,
    PT_TAG_STORE = 236,
    PT_TAG_MARK_E00A = 246,
    PT_TAG_PLUSMINUS = 247,
};
