/*
 * Walks an interval in overlapping triples of samples whose spacing adapts on the way. Advance
 * moves the triple on, asks ScaleChangeDirection for a verdict, and doubles or halves the step
 * until the verdict is 0, turns round or a limit is reached. Samples move through the virtual
 * CopyValues and SetValues, so a subclass can carry more data with each one. SaveState and
 * RestoreState undo a doubling that went too far.
 */
#include "apps/graphics/StepWalkers.h"

#include "apps/graphics/PlaneReals.h"
#include "apps/graphics/SCFunction.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"

VariableStepWalker::VariableStepWalker(SWInterval i, SCReal h, bool two) : twoStep(two) {
    CalcBusyDispON();
    interval = i;
    step = h;
    counter = 0;
    // Only sample 2 matters at first in two-step mode, since the first advance copies it down to
    // sample 0. In one-step mode the call below shifts lo to sample 1, ready for the next shift.
    SetValues(2, interval.lo);
    if (twoStep) {
        state = 2;
    } else {
        state = 1;
        AdvanceSameScale();
    }
    maximumStep = SCReal(plane::kFive) * step;
    minimumStep = SCReal(plane::kHundredth) * step;
}

void VariableStepWalker::CopyValues(int from, int to) { samples[to] = samples[from]; }

void VariableStepWalker::SetValues(int i, SCReal t) { samples[i] = t; }

void VariableStepWalker::SaveState() {
    savedStep = step;
    savedState = state;
    savedCounter = counter;
    for (int i = 0; i < 3; ++i) savedSamples[i] = samples[i];
}

void VariableStepWalker::RestoreState() {
    step = savedStep;
    state = savedState;
    counter = savedCounter;
    for (int i = 0; i < 3; ++i) samples[i] = savedSamples[i];
}

// State 2 starts the new triple at the old last sample, state 1 at the old middle one. A two-step
// walker returns to state 2 after a single step, so state 1 lasts for one call.
int VariableStepWalker::AdvanceSameScale() {
    if (state == 2) {
        CopyValues(2, 0);
        counter = 0;
        SetValues(1, samples[0] + step);
        SetValues(2, samples[1] + step);
    } else {
        CopyValues(1, 0);
        CopyValues(2, 1);
        counter = 0;
        SetValues(2, samples[1] + step);
        if (twoStep) state = 2;
    }
    return 1;
}

// Sample 0 stays and the old middle becomes the last: 0, 2, 4 turns into 0, 1, 2.
int VariableStepWalker::HalfScale() {
    CopyValues(1, 2);
    step = SCReal(plane::kHalf) * step;
    SetValues(1, samples[0] + step);
    counter = 0;
    return 1;
}

int VariableStepWalker::DoubleScale() {
    CopyValues(0, 1);
    step = SCReal(plane::kTwo) * step;
    state = 1;
    AdvanceSameScale();
    return 1;
}

int VariableStepWalker::Finished() {
    if (samples[0] > interval.hi - SCReal(plane::kTiny)) return 1;
    return BreakCheck() ? 1 : 0;
}

// Ends that do not compare as an interval (a damaged record can give such
// numbers, whose difference is still a positive step) would never be
// passed: such a walk does not start.
bool VariableStepWalker::walkable() const {
    return interval.lo.IsFinite() && interval.hi.IsFinite() && step.IsFinite() && step > real_zero &&
           interval.hi > interval.lo;
}

int VariableStepWalker::Advance() {
    // A walk whose samples could never pass the end stops at once.
    if (!walkable()) return 0;
    const SCReal before = samples[0];
    AdvanceSameScale();
    int d = ScaleChangeDirection();
    if (d != 0) {
        const int c = d;
        const SCReal two(plane::kTwo);
        for (;;) {
            if (d == c && c == 1) {
                // The limit is tested before doubling, so the step can pass it: from h it may go
                // 2h, 4h, 8h although the maximum is 5h. Halving overshoots the minimum in the
                // same way.
                if (!(step < maximumStep && samples[0] < interval.hi - two * step)) break;
                SaveState();
                // Putting sample 0 in the middle and then advancing by one keeps the start and
                // reuses the old last sample: 0, 1, 2 becomes 0, 2, 4 with one new evaluation.
                CopyValues(0, 1);
                step = two * step;
                state = 1;
                AdvanceSameScale();
            } else if (d == c && c == -1) {
                if (!(step > minimumStep)) break;
                SaveState();
                HalfScale();
            } else {
                // The doubled step is now judged too long, so the last good triple returns. After
                // halving, a wish to grow again is ignored and the shorter step stands.
                if (c == 1) RestoreState();
                break;
            }
            d = ScaleChangeDirection();
            if (d == 0) break;
        }
    }
    const SCReal end = interval.hi - SCReal(plane::kTiny);
    // The middle sample is pulled back so that the walk ends exactly at hi. From 0 to 1 with step
    // 0.4, the one-step triples start 0, 0.4 and 0.8, the last with middle 1; sample 2 may lie
    // beyond the end.
    if (samples[1] > end) SetValues(1, interval.hi);
    if (samples[0] > end) return 0;
    // At the resolution of the numbers the samples may stop moving.
    if (started && !(samples[0] > before)) return 0;
    started = true;
    return BreakCheck() ? 0 : 1;
}

// Virtual calls inside the base constructor reach the base versions, which store no function
// values. The samples that the first advance will use are therefore set again here.
FunctionWalker::FunctionWalker(SCFunction* function, SWInterval i, SCReal h, bool two)
    : VariableStepWalker(i, h, two), f(function) {
    if (two) {
        SetValues(2, interval.lo);
    } else {
        // The first advance moves samples 1 and 2 down: give them the
        // first two points with their values.
        SetValues(1, interval.lo);
        SetValues(2, interval.lo + step);
    }
}

// The value travels with its sample, which saves evaluating the function again.
void FunctionWalker::CopyValues(int from, int to) {
    VariableStepWalker::CopyValues(from, to);
    values[to] = values[from];
}

void FunctionWalker::SetValues(int i, SCReal t) {
    VariableStepWalker::SetValues(i, t);
    // The base constructor sets samples before f is there.
    values[i] = f ? (*f)(t) : SCReal();
}

void FunctionWalker::SaveState() {
    VariableStepWalker::SaveState();
    for (int i = 0; i < 3; ++i) savedValues[i] = values[i];
}

void FunctionWalker::RestoreState() {
    VariableStepWalker::RestoreState();
    for (int i = 0; i < 3; ++i) values[i] = savedValues[i];
}
