#include "apps/program/ProgramState.h"

#include "runtime/HandOver.h"

constinit ProgramState g_programState;

unsigned short SentenceBreakCheck() {
    const ProgramState& s = programState();
    return s.breakCheck ? s.breakCheck() : BreakCheck();
}

int SentenceBreakPending() { return SentenceBreakCheck() ? 1 : 0; }
