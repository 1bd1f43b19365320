/*
 * Sets the placeholder-box mode on the text objects of a math tree, and counts users of a shared
 * caret. SetBoxMode starts one or two passes at the root; in each, ApplyRecursive treats the
 * object itself, then hands the pass to its ApplyFunctional. A caret holder adds a reference when
 * constructed and drops it when destroyed.
 */
#include "mathedit/windows/BoxMode.h"

#include "mathedit/CLinearMathObject.h"
#include "mathedit/LinearMathObject.h"
#include "mathedit/StringMathObject.h"
#include "toolkit/kit/KitInputCursor.h"

namespace {

bool isContainer(const LinearMathObject* object) {
    const int kind = object->Type();
    return kind == LinearMathObject::KindRow || kind == LinearMathObject::KindMultiLineText ||
           kind == LinearMathObject::KindVectoredRow;
}

} // namespace

void BoxModeLMOFunctional::Apply(LinearMathObject* object) {
    if (object && object->Type() == LinearMathObject::KindText)
        static_cast<StringMathObject*>(object)->SetEmptyStyle(boxMode);
}

void BoxModeLMOFunctional::ApplyRecursive(LinearMathObject* object) {
    if (!object)
        return;
    Apply(object);
    // With mode 0 or 1 and allLevels 0 the pass stops at a fraction-like object that is none of
    // the sequence kinds, so texts inside it keep their mode.
    if (allLevels == 1 || boxMode == 2 || isContainer(object))
        object->ApplyFunctional(this);
}

void SetBoxMode(CLinearMathObject& object, int mode, bool allLevels) {
    if (!object.IsValidObject())
        return;
    // The order matters: the first pass writes 0 at all levels, the second writes 1 over the texts
    // reached through sequences. Swapped, the 0 pass would wipe out the 1s.
    if (mode == 1 && allLevels) {
        BoxModeLMOFunctional inner(0, 1);
        inner.ApplyRecursive(object.Object());
        BoxModeLMOFunctional top(1, 0);
        top.ApplyRecursive(object.Object());
        return;
    }
    BoxModeLMOFunctional pass(static_cast<unsigned char>(mode), allLevels ? 1 : 0);
    pass.ApplyRecursive(object.Object());
}

SingleKitTextInputCursor::SingleKitTextInputCursor() { KitTextInputCursor::IncrementRefCount(); }

SingleKitTextInputCursor::~SingleKitTextInputCursor() { KitTextInputCursor::DecrementRefCount(); }

void SingleKitTextInputCursor::InitCursor(KitThing* w) {
    KitInputCursor::ICURinfo info;
    KitTextInputCursor::Instance()->InitCursor(w, KitInputCursor::ICURBar, info);
}
