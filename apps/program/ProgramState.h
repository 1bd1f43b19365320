// The process-wide state of the program language, kept together. It belongs
// to the calculator thread: the interpreter, the program runner and every
// command run there only, so nothing here is locked.
#pragma once

#include <memory>

#include "apps/program/SentenceLet.h"

// A store target read from program text. A plain name (letters, digits and
// "_", at most 8 bytes, no folder, index or "#") reads the same way
// whenever it is read, so SentenceLeted keeps what it read; length 0 is an
// empty slot.
struct ProgramTargetMemo {
    unsigned char length;
    unsigned char usage;
    char text[8];
    SentenceTarget target;
};
constexpr int PROGRAM_TARGET_MEMO_SLOTS = 32;

struct ProgramState {
    // Run type: 0 set by an entry line, 2 by the program runner; it picks
    // the capacity of the result buffer and is never reset at a run's end.
    int ActiveExeType = 0;
    // Folder and variable of the program or function being run (8 bytes
    // and a zero each).
    char activeFolder[9] = {};
    char activeName[9] = {};
    // The break test polled before every statement; null asks the host's
    // BreakCheck. Tests script breaks through it.
    unsigned short (*breakCheck)() = nullptr;
    // Plain targets read (see ProgramTargetMemo).
    ProgramTargetMemo targets[PROGRAM_TARGET_MEMO_SLOTS] = {};
    // The result buffer of a For loop's limit, kept from turn to turn; a
    // limit evaluated inside another (a function that runs a program)
    // takes a buffer of its own.
    std::unique_ptr<unsigned char[]> limitBuffer;
    bool limitBufferBusy = false;
};

// (Read several times a statement: the state is a constant-initialised
// object reached without a guard.)
extern ProgramState g_programState;
inline ProgramState& programState() { return g_programState; }

// The break test of the statement loop (the hook, else the host's).
unsigned short SentenceBreakCheck();
// 1 when a break is pending (the answer callers give when a conversion
// failed), else 0.
int SentenceBreakPending();
