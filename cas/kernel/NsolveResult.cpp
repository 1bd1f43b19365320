/*
 * Holds one shared integer that callers read and write by reference.
 */
#include "cas/kernel/NsolveResult.h"

int& nsolve_result() {
    static int note = 0;
    return note;
}
