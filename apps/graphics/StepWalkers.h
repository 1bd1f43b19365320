// Walkers that step a parameter across an interval with a step that adapts
// to what lies ahead: three samples t0 < t1 < t2 at a time, the step doubled
// or halved between limits until a subclass's judgement is content.
#pragma once

#include "apps/graphics/SWInterval.h"
#include "core/SCReal.h"

class SCFunction;

class VariableStepWalker {
public:
    VariableStepWalker(SWInterval interval, SCReal step, bool twoStep);
    VariableStepWalker(const VariableStepWalker&) = delete;
    VariableStepWalker& operator=(const VariableStepWalker&) = delete;

    // +1 the step may grow, -1 it must shrink, 0 keep it.
    virtual int ScaleChangeDirection() = 0;
    virtual void CopyValues(int from, int to);
    virtual void SetValues(int i, SCReal t);
    virtual void SaveState();
    virtual void RestoreState();
    virtual ~VariableStepWalker() = default;

    // The next samples with an adapted step: 1 while the walk goes on, 0
    // past the end, on a break, or when the walk cannot move (ends that are
    // not numbers, a step that does not advance).
    int Advance();
    int AdvanceSameScale();
    int HalfScale();
    int DoubleScale();
    int Finished();

    SCReal step;
    SCReal savedStep;
    SWInterval interval;
    int state = 1;
    int savedState = 1;
    int counter = 0;
    int savedCounter = 0;
    SCReal minimumStep;
    SCReal maximumStep;
    bool twoStep = false;
    SCReal savedSamples[3];
    SCReal samples[3];

private:
    bool walkable() const;
    bool started = false;
};

// A walker that keeps a function's values at its samples.
class FunctionWalker : public VariableStepWalker {
public:
    // With the two-step flag clear the first triple is lo, lo + h, lo + 2h,
    // every one evaluated.
    FunctionWalker(SCFunction* function, SWInterval interval, SCReal step, bool twoStep);

    int ScaleChangeDirection() override { return 0; }
    void CopyValues(int from, int to) override;
    void SetValues(int i, SCReal t) override;
    void SaveState() override;
    void RestoreState() override;

    SCFunction* f;
    SCReal values[3];
    SCReal savedValues[3];
};
