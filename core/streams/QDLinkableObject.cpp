/*
 * Counts references and deletes an object on its last release; PQDLinkableObject takes a reference
 * when it is given an object and drops it on reassignment or destruction.
 */
#include "core/streams/QDLinkableObject.h"

void QDLinkableObject::SetChangedByUser(bool on) {
    if (on)
        flags |= FlagChanged;
    else
        flags &= static_cast<unsigned char>(~FlagChanged);
}

bool QDLinkableObject::Release(QDLinkableObject* object) {
    if (!object)
        return false;
    // A count of 2 drops to 1 and the object stays; 1, or 0 for an object nobody counted, deletes
    // it.
    if (object->referenceCount < 2) {
        delete object;
        return true;
    }
    --object->referenceCount;
    return false;
}

PQDLinkableObject::PQDLinkableObject(QDLinkableObject* object) : m_object(object) {
    if (m_object)
        m_object->AddReference();
}

PQDLinkableObject::PQDLinkableObject(const PQDLinkableObject& other) : PQDLinkableObject(other.m_object) {}

PQDLinkableObject::~PQDLinkableObject() { DeleteQDLinkableObject(); }

PQDLinkableObject& PQDLinkableObject::operator=(QDLinkableObject* object) {
    // Without this test, assigning its own object to the sole handle would delete it first.
    if (object == m_object)
        return *this;
    DeleteQDLinkableObject();
    m_object = object;
    if (m_object)
        m_object->AddReference();
    return *this;
}

PQDLinkableObject& PQDLinkableObject::operator=(const PQDLinkableObject& other) { return *this = other.m_object; }

// The handle lets go of the object whatever the release did, so a second
// release cannot take a reference it no longer holds.
void PQDLinkableObject::DeleteQDLinkableObject() {
    QDLinkableObject::Release(m_object);
    m_object = nullptr;
}
