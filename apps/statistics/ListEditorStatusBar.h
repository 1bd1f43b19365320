// The list editor's status bar: angle unit, the statistics graphs'
// automatic view window, calculation mode. Touching the angle or the mode
// field switches that setting for the whole system.
#pragma once

#include "toolkit/widgets/KitStatusBar.h"

class ListEditorStatusBar : public KitButtonStatusBar {
public:
    enum : unsigned short { FieldAngle = 2, FieldAuto = 3, FieldMode = 4 };

    ListEditorStatusBar();

    unsigned short Message(const KitMessage& m) override;
    // The three fields from the set-up flags, drawn.
    void UpdateStatus();
    // Null only for a field the bar does not have.
    const char* FieldText(unsigned short field);
};
