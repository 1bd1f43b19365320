// The status bar of the function entry and the tangent module: the angle
// unit and the real or complex mode, each switched by a tap.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"

class IADiffCalcStatusBar : public KitButtonStatusBar {
public:
    enum : unsigned short { FieldAngle = 2, FieldResult = 3 };

    IADiffCalcStatusBar();

    unsigned short Message(const KitMessage& m) override;
    void UpdateStatus();
    void SetAngleField(const char* text) { SetTextField(FieldAngle, text); }
    void SetResultField(const char* text) { SetTextField(FieldResult, text); }
};
