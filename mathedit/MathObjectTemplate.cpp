/*
 * Supplies the steps the insertion templates share: narrowing a selection that covers a whole
 * array, keeping the argument, and building the object together with its cursor. UnaryTemplate
 * leaves the construction itself to CreateObjectInner and afterwards decides where the cursor
 * goes.
 */
#include "mathedit/MathObjectTemplate.h"

#include "mathedit/MathInputArray.h"
#include "mathedit/StringMathObject.h"

void MathObjectTemplate::AdjustSelectionAndCursor(CLinearMathObject, unsigned char& selectionShown,
                                                  CursorSelection& selection, unsigned char&, CursorLocation& cursor) {
    if (!selectionShown || !selection.m_object.Get())
        return;
    const int kind = selection.m_object->Type();
    if (kind != LinearMathObject::KindArray && kind != LinearMathObject::KindSubarray)
        return;
    const CLinearMathObject first = selection.m_object->GetArray()->GetElement(0, 0);
    if (!first.Get())
        return;
    selection = CursorSelection(first, 0, first->m_length);
    cursor = CursorLocation(first, 0);
}

void UnaryTemplate::SetArgument(const CLinearMathObject& argument) {
    m_argument = argument;
    m_hasArgument = true;
}

CLinearMathObject UnaryTemplate::CreateObject(CursorLocation& newCursor, unsigned char&, CursorSelection&,
                                              unsigned char& selectionShown) {
    if (!m_hasArgument)
        m_argument = CLinearMathObject(new StringMathObject(""));
    CLinearMathObject result = CreateObjectInner(m_argument);
    newCursor = CursorLocation(m_argument, 0);
    selectionShown = 0;
    // CreateObjectInner has run by now, so a slot it named in m_cursorObject wins over the
    // argument; kinds that name none keep the cursor at the argument's start.
    if (m_cursorObject.IsValidObject())
        newCursor = CursorLocation(m_cursorObject, m_cursorIndex);
    return result;
}
