// The base of every application document: the stored frame (type code,
// version, hot-link objects), the refusal of documents written by a newer
// version, and the reference count of the document handles. Derived
// documents call the base Write and Read first and then store their data.
#pragma once

#include "core/streams/QDArray.h"
#include "core/streams/QDSequenceableObject.h"

class QDMainFrame;
class QDModuleWindow;

class QDDocument : public QDSequenceableObject {
public:
    explicit QDDocument(QDMainFrame* frame = nullptr);
    ~QDDocument() override;
    QDDocument(const QDDocument&) = delete;
    QDDocument& operator=(const QDDocument&) = delete;

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    virtual void OnChangedData(QDModuleWindow*) {}
    virtual void OnChangedData() {}
    virtual int DocType() = 0;
    virtual int Version() = 0;
    virtual void AboutToWrite() {}

    unsigned short VersionRead() const { return m_versionRead; }
    short ReferenceCount() const { return m_referenceCount; }
    // The stored hot-link objects, owned by the document.
    const QDArray& HotLinks() const { return m_hotLinks; }

protected:
    short m_referenceCount = 0;
    QDArray m_hotLinks;
    short m_callCounter = 0;
    unsigned short m_versionRead = 0;
    QDModuleWindow* m_moduleWindow = nullptr;
};
