// What the math windows need of the Main application, which sits above
// them: turning calculator text into math objects. The Main application
// defines the accessor with its own services filled in
// (apps/main/MathWindowHooks.cpp); mathedit never includes apps/. Tests may
// put their own entries in place.
#pragma once

#include "mathedit/CLinearMathObject.h"

class QDString;

struct MathWindowHooks {
    // Calculator text as math objects, reals with all digits when asked. A
    // text that does not convert gives an invalid handle; the outputs (when
    // given) receive the parse position and the error number, 0 on success.
    CLinearMathObject (*textToMath)(const QDString& text, bool allDigits, int* errorPosition,
                                    int* errorNumber) = nullptr;
};

MathWindowHooks& mathWindowHooks();
