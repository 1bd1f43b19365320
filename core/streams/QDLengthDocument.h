// A document of a type this system does not know, read from a sized
// envelope (type code 200, length, inner type code, data). It keeps the
// data bytes so that a later write stores the envelope unchanged.
#pragma once

#include "core/streams/QDDocument.h"

class QDLengthDocument : public QDDocument {
public:
    QDLengthDocument(int innerType, int length);
    ~QDLengthDocument() override;

    void Write(QDWriteFile& file) override;
    void Read(QDReadFile& file) override;
    int DocType() override { return 200; }
    int Version() override { return 1; }

    const unsigned char* Bytes() const { return m_bytes; }
    int Length() const { return m_length; }
    int InnerType() const { return m_innerType; }

private:
    unsigned char* m_bytes = nullptr;
    int m_length;
    int m_innerType;
};
