// The Main window's status bars: fields that show the CAS modes (algebra or
// assistant, standard or decimal, real or complex, angle unit) and switch
// them when pressed. The sequence application's calculation window shows
// the shorter bar without the algebra/assistant field.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"
#include "toolkit/kit/KitSignal.h"

class RUNCASButtonStatusBar : public KitButtonStatusBar {
public:
    RUNCASButtonStatusBar();
    unsigned short Message(const KitMessage& m) override;
    virtual void UpdateStatus();

    // The Main window's base-N radix: presses on the algebra/assistant
    // field are ignored while it is not 0.
    int baseNLock = 0;

protected:
    explicit RUNCASButtonStatusBar(bool withAlgebraField);
    // Field presses shared by both bars; true when handled.
    bool switchMode(unsigned short type);
    void afterSwitch();
};

class SequenceRUNCASButtonStatusBar : public RUNCASButtonStatusBar {
public:
    SequenceRUNCASButtonStatusBar();
    unsigned short Message(const KitMessage& m) override;
    void UpdateStatus() override;
};

// The same fields as texts that do not switch anything.
class RUNCASStatusBar : public KitStatusBar {
public:
    RUNCASStatusBar();
    void UpdateStatus();
    int baseNLock = 0;
};

// Message type of a press on status field n.
