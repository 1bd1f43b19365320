// Insertion templates: short-lived command objects with which a math input
// window builds a new two-dimensional object around its selection (the
// argument) or, without one, with empty slots, and learns where the cursor
// goes next. The window calls AdjustSelectionAndCursor first, then, with a
// selection, copies it out, deletes it and passes the copy to SetArgument,
// then CreateObject, and inserts the result at its cursor.
#pragma once

#include "mathedit/CLinearMathObject.h"
#include "mathedit/CursorLocation.h"

class MathObjectTemplate {
public:
    virtual ~MathObjectTemplate() = default;
    // The object the new one is to wrap.
    virtual void SetArgument(const CLinearMathObject& argument) = 0;
    // The new object; newCursor is where the cursor goes in it.
    virtual CLinearMathObject CreateObject(CursorLocation& newCursor, unsigned char& cursorShown,
                                           CursorSelection& selection, unsigned char& selectionShown) = 0;
    // A selection lying at an array's own level narrows to the array's
    // first element, which the template then wraps.
    virtual void AdjustSelectionAndCursor(CLinearMathObject root, unsigned char& selectionShown,
                                          CursorSelection& selection, unsigned char& cursorShown,
                                          CursorLocation& cursor);
};

// A template of a kind with one main slot that receives the argument (an
// empty text leaf without one); CreateObjectInner may name another slot in
// m_cursorObject for the cursor.
class UnaryTemplate : public MathObjectTemplate {
public:
    void SetArgument(const CLinearMathObject& argument) override;
    CLinearMathObject CreateObject(CursorLocation& newCursor, unsigned char& cursorShown, CursorSelection& selection,
                                   unsigned char& selectionShown) override;
    virtual CLinearMathObject CreateObjectInner(CLinearMathObject& argument) = 0;

    bool m_hasArgument = false;
    CLinearMathObject m_argument;
    CLinearMathObject m_cursorObject;
    short m_cursorIndex = 0;
};
