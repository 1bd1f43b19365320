#include "mathedit/CLinearMathObject.h"

#include <cstdint>

#include "mathedit/LMOFunctional.h"
#include "mathedit/StringMathObject.h"

CLinearMathObject CLinearMathObject::m_nullObject;

void CLinearMathObject::AddReference(LinearMathObject* object) {
    if (object && object->m_refCount < INT32_MAX)
        ++object->m_refCount;
}

void CLinearMathObject::ReleaseReference(LinearMathObject* object) {
    if (!object || object->m_refCount == INT32_MAX)
        return;
    if (object->m_refCount < 2)
        delete object;
    else
        --object->m_refCount;
}

CLinearMathObject::CLinearMathObject(LinearMathObject* object) : m_pointer(object) { AddReference(m_pointer); }

CLinearMathObject::CLinearMathObject(const CLinearMathObject& other) : CLinearMathObject(other.m_pointer) {}

CLinearMathObject::~CLinearMathObject() { DeleteLinearMathObject(); }

CLinearMathObject& CLinearMathObject::operator=(const CLinearMathObject& other) {
    if (other.m_pointer == m_pointer)
        return *this;
    LinearMathObject* held = other.m_pointer;
    AddReference(held);
    DeleteLinearMathObject();
    m_pointer = held;
    return *this;
}

LinearMathObject* CLinearMathObject::Object() const { return m_pointer ? m_pointer : NullObject(); }

bool CLinearMathObject::IsValidObject() const {
    return m_pointer && m_pointer != static_cast<LinearMathObject*>(NullObject());
}

bool CLinearMathObject::IsString() const {
    if (!m_pointer || m_pointer->m_length == 0 || !IsTextLikeKind(m_pointer->Type()))
        return false;
    IsStringLMOFunctional functional;
    m_pointer->ApplyFunctional(&functional);
    return functional.m_isString != 0;
}

void CLinearMathObject::DeleteLinearMathObject() {
    LinearMathObject* held = m_pointer;
    m_pointer = nullptr;
    ReleaseReference(held);
}

void CLinearMathObject::OwnContents() {
    if (!m_pointer)
        return;
    LinearMathObject* old = m_pointer;
    // A pinned count is never counted down, so that object is never freed.
    const bool pinned = old->m_refCount == INT32_MAX;
    if (!pinned)
        --old->m_refCount;
    LinearMathObject* copy = old->Clone();
    if (!pinned && old->m_refCount <= 0)
        delete old;
    m_pointer = copy;
    AddReference(m_pointer);
}

StringMathObject* CLinearMathObject::NullObject() {
    return static_cast<StringMathObject*>(m_nullObject.m_pointer);
}

void CLinearMathObject::CreateNullObject() {
    CLinearMathObject fresh(new StringMathObject(""));
    m_nullObject = fresh;
}

void CLinearMathObject::DestroyNullObject() { m_nullObject.DeleteLinearMathObject(); }
