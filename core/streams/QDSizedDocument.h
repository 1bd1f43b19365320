// A document stored inside the sized envelope (type code 200, its length,
// then the document), so that a reader that does not know its kind can
// keep its bytes. The concrete documents supply their type, version and
// raw data.
#pragma once

#include "core/streams/QDDocument.h"

class QDSizedDocument : public QDDocument {
public:
    explicit QDSizedDocument(QDMainFrame* frame = nullptr) : QDDocument(frame) {}

    // The stored length is the one measured by the previous write of the
    // same object; the writers write every object twice (measuring, then
    // storing), so the stored length is right.
    void Write(QDWriteFile& file) override;
    virtual void WriteRawData(QDWriteFile& file) = 0;
    int Length() const { return length; }

private:
    int length = 0;
};
