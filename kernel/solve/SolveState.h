// The numeric solvers' state that outlives a call.
#pragma once

struct SolveState {
    // Bit 0: the one-root solver ran since the flag was last cleared.
    unsigned char solveFlag = 0;
};

SolveState& solveState();
