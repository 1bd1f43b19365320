// Stand-in that gives way to the program output window's definition (weak).
#include "cas/kernel/ProgramCalls.h"

__attribute__((weak)) void ProgCom_DispTextOut(const char* /*folder*/, const char* /*name*/) {}
