// The placeholder-box display mode of the text objects of a math tree, and
// the registration of math windows as users of the shared text caret.
#pragma once

#include "mathedit/LMOFunctional.h"

class CLinearMathObject;
class KitThing;

// Stores boxMode in text objects; descends into every object with
// allLevels or mode 2, else only through the sequence kinds.
class BoxModeLMOFunctional : public LMOFunctional {
public:
    BoxModeLMOFunctional(unsigned char mode, unsigned char all) : boxMode(mode), allLevels(all) {}
    void ApplyRecursive(LinearMathObject* object) override;
    void Apply(LinearMathObject* object) override;

    unsigned char boxMode;
    unsigned char allLevels;
};

// 0 box shown, 1 room kept without the box, 2 no room (read-only). Mode 1
// over all levels keeps boxes inside two-dimensional objects shown.
void SetBoxMode(CLinearMathObject& object, int mode, bool allLevels);

// Keeps the shared text caret alive while some math window exists.
class SingleKitTextInputCursor {
public:
    SingleKitTextInputCursor();
    ~SingleKitTextInputCursor();
    SingleKitTextInputCursor(const SingleKitTextInputCursor&) = delete;
    SingleKitTextInputCursor& operator=(const SingleKitTextInputCursor&) = delete;
    // Makes w the owner of a text caret.
    void InitCursor(KitThing* w);
};
