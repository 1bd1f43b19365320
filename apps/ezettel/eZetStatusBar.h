// The worksheet's status bar: Main's mode fields behind one more field, a
// lock mark that shows whether the worksheet's file is locked.
#pragma once

#include "apps/main/RUNCASStatusBar.h"

class eZetStatusBar : public RUNCASButtonStatusBar {
public:
    enum : unsigned short { FieldLock = 10, FieldAlgebra = 2, FieldCalculation = 3, FieldResult = 4, FieldAngle = 5 };
    // Field 2 in algebra mode and in assistant mode; field 3 ends here,
    // counted from field 2's left edge.
    static constexpr short kAlgebraWidth = 53;
    static constexpr short kAssistantWidth = 66;
    static constexpr short kCalculationEnd = 152;

    eZetStatusBar();
    unsigned short Message(const KitMessage& m) override;
    void UpdateStatus() override;
    void UpdateeZetStatus(bool locked);

    bool locked = false;
};
