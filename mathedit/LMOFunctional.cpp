/*
 * Implements the tree visitors, which answer questions about an object and its parts.
 * ApplyRecursive examines an object and then lets the object's own ApplyFunctional pass the
 * visitor on to its parts, so the two call each other down the tree. The answer builds up in the
 * visitor's fields, so each walk needs a fresh visitor.
 */
#include "mathedit/LMOFunctional.h"

#include "mathedit/LinearMathObject.h"
#include "mathedit/MathInputArray.h"

void OrLMOFunctional::ApplyRecursive(LinearMathObject* object) {
    if (m_found)
        return;
    Apply(object);
    if (!m_found)
        object->ApplyFunctional(this);
}

void OrLMOFunctional::Apply(LinearMathObject* object) { m_found |= Test(object) ? 1 : 0; }

bool EnumerateFunctional::Test(LinearMathObject* object) {
    // Apply calls Test even after a hit. Without this guard, a search by number would match each
    // later object too and overwrite m_object.
    if (m_found)
        return false;
    // Counting starts at 1, so m_number 3 stops at the third test.
    const bool hit = m_number < 0 ? object == m_object : m_count >= m_number;
    if (hit) {
        if (m_number < 0)
            m_number = m_count;
        else
            m_object = object;
    }
    ++m_count;
    return hit;
}

bool ContainsMatrixFunctional::Test(LinearMathObject* object) { return object->GetArray() != nullptr; }

bool InsideMatrixFunctional::Test(LinearMathObject* object) {
    MathInputArray* array = object->GetArray();
    return array && (array == m_object || array->Contains(m_object));
}

bool IsTextLikeKind(int kind) {
    return kind == LinearMathObject::KindRow || kind == LinearMathObject::KindText ||
           kind == LinearMathObject::KindMultiLineText || kind == LinearMathObject::KindVectoredRow;
}

bool Contains2DElementMOFunctional::Test(LinearMathObject* object) {
    return object && !IsTextLikeKind(object->Type()) && object->Type() != LinearMathObject::KindNumber;
}

void IsStringLMOFunctional::Apply(LinearMathObject* object) {
    // This assigns instead of accumulating; the early return in ApplyRecursive keeps a later
    // sibling from overwriting a 0.
    if (object)
        m_isString = IsTextLikeKind(object->Type()) ? 1 : 0;
}

void IsStringLMOFunctional::ApplyRecursive(LinearMathObject* object) {
    if (!m_isString)
        return;
    Apply(object);
    if (m_isString && object)
        object->ApplyFunctional(this);
}

void IsMultilineMOFunctional::ApplyRecursive(LinearMathObject* object) {
    if (!object || m_found)
        return;
    const int kind = object->Type();
    if (kind == LinearMathObject::KindText)
        m_found = object->GetLastChar() == LinearMathObject::kLineBreak ? 1 : 0;
    else if (IsTextLikeKind(kind))
        object->ApplyFunctional(this);
}
