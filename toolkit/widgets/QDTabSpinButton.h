// The spin button that switches between groups of soft-keyboard tabs: it
// keeps a value of its own between the limits, greys the arrow whose
// direction has reached a limit and signals only when the value changes.
// Up and left move back (9), down and right forward (8).
#pragma once

#include "toolkit/widgets/KitSpinButton.h"

class KitArrowSpinButton;

class QDTabSpinButton : public KitSpinBase {
public:
    QDTabSpinButton(const KitRect& rect, KitTextThing* slave, int minimum, int maximum, short step, unsigned short id,
                    unsigned short style);

    unsigned short Message(const KitMessage& m) override;
    void AddSpinButtons();
    // Steps the value back (9) or forward (any other), never past a limit.
    void UpdateCurrent(unsigned short signal);
    // The tab group that shows a soft-keyboard page.
    void SetSpinButton(unsigned char page);

    // Greys the arrow whose direction has reached a limit (drawn next time).
    void UpdateLooks();

    short current = 0;
    KitArrowSpinButton* backArrow = nullptr;
    KitArrowSpinButton* forwardArrow = nullptr;
};
