// The math drawing window as math objects see it: the layout and drawing
// context of an object, and the box display mode of an object.
#pragma once

#include "toolkit/kit/KitWindow.h"

class CLinearMathObject;

class SCWindow : public KitWindow {
public:
    SCWindow(unsigned short kind, int flags, unsigned short style);

    unsigned short kind;
};

// Sets the box display mode of a math object.
void SetBoxMode(CLinearMathObject& object, int mode, bool deep);
