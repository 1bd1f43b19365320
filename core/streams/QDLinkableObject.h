// Objects that hot links join: counted (handles and linking clients hold
// references) and stored with their documents.
#pragma once

#include "core/streams/QDSequenceableObject.h"

class QDLinkableObject : public QDSequenceableObject {
public:
    enum : unsigned char {
        FlagMarkedForDeletion = 0x01,
        // Changed by the user, or (in a client) updated in this cycle.
        FlagChanged = 0x02,
    };

    QDLinkableObject() = default;
    QDLinkableObject(const QDLinkableObject&) = delete;
    QDLinkableObject& operator=(const QDLinkableObject&) = delete;

    void Write(QDWriteFile&) override {}
    void Read(QDReadFile&) override {}
    virtual void MarkForDeletion() { flags |= FlagMarkedForDeletion; }
    virtual void BroadcastMarkedForDeletion() {}
    virtual bool DependsOn(QDLinkableObject*) { return false; }
    virtual void Update() {}
    virtual int Type() = 0;
    virtual bool IsClient() { return false; }
    ~QDLinkableObject() override = default;

    bool IsMarkedForDeletion() const { return (flags & FlagMarkedForDeletion) != 0; }
    bool IsChangedByUser() const { return (flags & FlagChanged) != 0; }
    void SetChangedByUser(bool on);

    // One more reference.
    void AddReference() { ++referenceCount; }
    // Drops one reference; the object is deleted when fewer than two were
    // held. True when it was deleted.
    static bool Release(QDLinkableObject* object);

    short referenceCount = 0;
    unsigned char flags = 0;
};

// A counted handle. A release that deletes the object also clears the
// handle.
class PQDLinkableObject {
public:
    PQDLinkableObject() = default;
    explicit PQDLinkableObject(QDLinkableObject* object);
    PQDLinkableObject(const PQDLinkableObject& other);
    ~PQDLinkableObject();
    PQDLinkableObject& operator=(QDLinkableObject* object);
    PQDLinkableObject& operator=(const PQDLinkableObject& other);

    void DeleteQDLinkableObject();
    QDLinkableObject* Get() const { return m_object; }
    QDLinkableObject* operator->() const { return m_object; }

private:
    QDLinkableObject* m_object = nullptr;
};
