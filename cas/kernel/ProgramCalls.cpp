/*
 * Holds the single hook table, built with its default answers on the first call, and maps
 * main-memory statuses to error numbers, where a status without its own case becomes 4.
 */
#include "cas/kernel/ProgramCalls.h"

ProgramCallHooks& programCallHooks() {
    static ProgramCallHooks hooks;
    return hooks;
}

int SentenceMCSErrConv(int code) {
    switch (code) {
    case 0: return 0;
    case 0x30: return 65;
    case 0x32: case 0x34: case 0x35: case 0x47: case 0x49: return 47;
    case 0x33: case 0x60: return 32;
    case 0x3F: case 0x46: case 0x4F: return 35;
    case 0x40: return 111;
    case 0x41: return 38;
    case 0x43: return 91;
    case 0x44: return 104;
    case 0x45: return 59;
    case 0x48: return 67;
    case 0x62: return 8;
    case 0x63: return 16;
    case 0x70: return 6;
    default: return 4;
    }
}
