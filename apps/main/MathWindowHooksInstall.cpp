// Fills the math windows' hooks with the Main application's services when
// the program loads.
#include "mathedit/windows/MathWindowHooks.h"

#include "apps/shared/ExpressionToMathObject.h"
#include "apps/shared/TextToMath.h"
#include "apps/shared/PersonalSettings.h"
#include "core/QDString.h"
#include "runtime/ErrWin.h"

namespace {

CLinearMathObject textToMath(const QDString& text, bool allDigits, int* errorPosition, int* errorNumber) {
    int position = 0;
    int error = 0;
    // No error window: the caller decides what a failure shows.
    CLinearMathObject object = QDString_to_LinearMathObject(text, allDigits, false, true, &position, &error);
    if (errorPosition)
        *errorPosition = position;
    if (errorNumber)
        *errorNumber = error;
    // A text that does not parse comes back as itself; to the windows that
    // is no conversion.
    return error ? CLinearMathObject() : object;
}

void refuseEdit(int errorNumber) { ErrWin(errorNumber, 0); }

[[maybe_unused]] const bool mathWindowHooksInstalled = [] {
    MathWindowHooks& h = mathWindowHooks();
    h.textToMath = &textToMath;
    h.expressionToMath = &expression_to_math_object;
    h.echoAnswer = &GetEchoAns;
    h.refuseEdit = &refuseEdit;
    return true;
}();

} // namespace
