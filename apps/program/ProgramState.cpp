#include "apps/program/ProgramState.h"

#include "runtime/HandOver.h"

ProgramState& programState() {
    static ProgramState state;
    return state;
}

unsigned short SentenceBreakCheck() {
    const ProgramState& s = programState();
    return s.breakCheck ? s.breakCheck() : BreakCheck();
}

int SentenceBreakPending() { return SentenceBreakCheck() ? 1 : 0; }
