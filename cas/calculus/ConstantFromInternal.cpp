#include "cas/calculus/ConstantFromInternal.h"

#include "cas/kernel/Tags.h"

uint8_t alg_constant_from_internal(unsigned code) {
    switch (code & 0xFFFF) {
    case 0xE401: return TAG_INFINITY;
    case 0xE402: return TAG_PI;
    case 0xE403: return TAG_E;
    case 0xE405: return TAG_IMAGINARY;
    case 0xE406: return TAG_FALSE;
    case 0xE407: return TAG_TRUE;
    case 0xE408: return TAG_UNDEFINED;
    case 0xE409: return TAG_NO_SOLUTION;
    case 0xE40A: return TAG_IDENTITY;
    case 0xE4CF: return TAG_ANS;
    default: return 0;
    }
}
