// The numeric solver's status bar: the angle unit and the real or complex
// mode, each switched by tapping it, and the convergence criterion.
#pragma once

#include "numbers/obcd.h"
#include "toolkit/widgets/KitStatusBar.h"

class NumericSolverStatusBar : public KitButtonStatusBar {
public:
    enum : unsigned short { FieldAngle = 2, FieldResult = 3, FieldCriterion = 4 };

    NumericSolverStatusBar();

    unsigned short Message(const KitMessage& m) override;
    // The unit and mode from the set-up; the criterion too when given.
    void UpdateStatus(const obcd* criterion);
    void UpdateStatus() { UpdateStatus(nullptr); }
    // What a field shows ("" for none).
    const char* FieldText(unsigned short field);
};
