// The base of every application document: the stored frame (type code,
// version, hot-link objects), the refusal of documents written by a newer
// version, the reference count of the document handles, and the change
// notifications that keep hot-linked documents up to date. Derived
// documents call the base Write and Read first and then store their data.
#pragma once

#include "core/streams/QDArray.h"
#include "core/streams/QDSequenceableObject.h"

class QDHotLinkClient;
class QDLinkableObject;
class QDMainFrame;
class QDModuleWindow;

class QDDocument : public QDSequenceableObject {
public:
    // Change notifications per document and update cycle.
    static constexpr short kMaxCallsPerCycle = 20;

    explicit QDDocument(QDMainFrame* frame = nullptr);
    ~QDDocument() override;
    QDDocument(const QDDocument&) = delete;
    QDDocument& operator=(const QDDocument&) = delete;

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    // The user changed the data shown in that window: a new update cycle.
    virtual void OnChangedData(QDModuleWindow* window);
    // A hot link changed the data.
    virtual void OnChangedData();
    virtual int DocType() = 0;
    virtual int Version() = 0;
    virtual void AboutToWrite() {}

    // Drops the objects marked for deletion and updates the others.
    void UpdateHotLinks();
    void DeleteHotLinks();
    void Unlink(QDLinkableObject* object);
    QDHotLinkClient* AlreadyLinkedClient(QDLinkableObject* object);
    QDDocument* GetHotLinkedDocument();
    void ResetHotLinkCounters();
    void ResetCallCounter() { m_callCounter = 0; }
    void ResetHotLinks();
    // The list takes ownership; an object listed already is not added again.
    void AddHotLink(QDSequenceableObject* object);

    unsigned short VersionRead() const { return m_versionRead; }
    short ReferenceCount() const { return m_referenceCount; }
    short CallCounter() const { return m_callCounter; }
    QDModuleWindow* ModuleWindow() const { return m_moduleWindow; }
    // The stored hot-link objects, owned by the document.
    const QDArray& HotLinks() const { return m_hotLinks; }

protected:
    friend class PQDDocument;

    // The hot-link count and objects that follow the version word.
    void ReadHotLinks(QDReadFile& file);
    bool IsListed(const QDSequenceableObject* object) const;
    // The hot-link clients of the list, in list order.
    void Clients(QDArray& out) const;
    void ClearClientFlags();
    void ClearLinkedObjectFlags();

    short m_referenceCount = 0;
    QDArray m_hotLinks;
    short m_callCounter = 0;
    unsigned short m_versionRead = 0;
    QDModuleWindow* m_moduleWindow = nullptr;
};

// A counted handle on a document: the last handle to let go deletes it. A
// handle lets go of its document on every release, so a document is never
// released twice through one handle.
class PQDDocument {
public:
    PQDDocument() = default;
    explicit PQDDocument(QDDocument* document);
    PQDDocument(const PQDDocument& other);
    ~PQDDocument();
    PQDDocument& operator=(const PQDDocument& other);

    // Points at the document; one held before is released first.
    void SetObject(QDDocument* document);
    void DeleteQDDocument();
    QDDocument* Get() const { return m_document; }
    QDDocument* operator->() const { return m_document; }

private:
    void Release();

    QDDocument* m_document = nullptr;
};
