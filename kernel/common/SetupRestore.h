// Set-up flags 2 (angle unit: 0 degrees, 1 radians, 2 grads) and 3 (result
// mode: 2 allows complex results) around a routine that evaluates a user
// expression many times: it runs under its caller's angle unit and result
// mode, and the user's settings are the same afterwards.
#pragma once

// Writes flag 2 with angle, then flag 3 with resultMode.
void SetSETUP0(int angle, int resultMode);

// Reads flags 2 and 3 on construction and writes the wanted values only
// where they differ; on destruction, when it changed either flag, puts both
// back with SetSETUP0. When the wanted values are current, no flag is
// written at all.
class SetupFlagScope {
public:
    SetupFlagScope(int angle, int resultMode);
    ~SetupFlagScope();
    SetupFlagScope(const SetupFlagScope&) = delete;
    SetupFlagScope& operator=(const SetupFlagScope&) = delete;

    bool Changed() const { return changed; }

private:
    int savedAngle;
    int savedResultMode;
    bool changed = false;
};
