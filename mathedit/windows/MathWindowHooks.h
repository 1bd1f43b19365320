// What the math windows need of the applications above them: turning
// calculator text and CAS trees into math objects, and the answer-echo
// setting. The Main
// application fills the table when the program loads
// (apps/main/MathWindowHooksInstall.cpp); mathedit never includes apps/. Tests may
// put their own entries in place; an empty entry does nothing (the echo
// setting then reads as on, its default).
#pragma once

#include "mathedit/CLinearMathObject.h"

class QDString;
struct alg_expr_node;

struct MathWindowHooks {
    // Calculator text as math objects, reals with all digits when asked. A
    // text that does not convert gives an invalid handle; the outputs (when
    // given) receive the parse position and the error number, 0 on success.
    CLinearMathObject (*textToMath)(const QDString& text, bool allDigits, int* errorPosition,
                                    int* errorNumber) = nullptr;
    // A tree of the running calculation (read only) as a math object; used
    // by applications that show values in two dimensions.
    CLinearMathObject (*expressionToMath)(alg_expr_node* tree) = nullptr;
    // The answer echo of entry lines (non-zero: on).
    int (*echoAnswer)() = nullptr;
    // Tells the user why an edit was taken back, as the error number's
    // message (7: the content would nest deeper than it can be stored).
    void (*refuseEdit)(int errorNumber) = nullptr;
};

MathWindowHooks& mathWindowHooks();
