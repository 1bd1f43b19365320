// Stand-ins that give way to the program language's definitions (weak).
#include "cas/kernel/ProgramCalls.h"

__attribute__((weak)) int SentenceUserDefine(const char* /*folder*/, const char* /*name*/, unsigned char* /*args*/) {
    return 43;
}

__attribute__((weak)) void ProgCom_DispTextOut(const char* /*folder*/, const char* /*name*/) {}

__attribute__((weak)) int SentenceMCSErrConv(int status) { return status; }
