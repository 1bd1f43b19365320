/*
 * Holds one shared state that keeps its value between calls.
 */
#include "kernel/solve/SolveState.h"

SolveState& solveState() {
    static SolveState state;
    return state;
}
