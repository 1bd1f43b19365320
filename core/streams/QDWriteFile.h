// The typed writer. Every saver writes its whole content twice: a counting
// pass that stores nothing and measures the exact stored size (compressed
// sections included), then Realize() opens the back end for that size and
// the same content is written again in writing mode.
#pragma once

#include "core/streams/QDArray.h"
#include "core/streams/QDFile.h"
#include "core/streams/QDFlagBuffers.h"
#include "numbers/obcd.h"

class QDSequenceableObject;
struct KitBitmap;

class QDWriteFile : public QDFile, public QDFlagWriter {
public:
    QDWriteFile() { QDWriteFile::InitFile(); }
    explicit QDWriteFile(QDFileSystem* fs) : QDFile(fs) { QDWriteFile::InitFile(); }
    ~QDWriteFile() override;

    int FileSize() override;
    virtual void InitFile();
    virtual void WriteByte(int c);
    void WriteByte(char c) override { WriteByte(static_cast<int>(c)); }
    virtual void Realize();

    int WriteBytes(const void* src, int n);
    void WriteWord(unsigned short w);
    void WriteInt(int v);
    void WriteDouble(obcd x);
    void WriteObject(QDSequenceableObject* object);
    void WriteBitmap(KitBitmap* bitmap, COMPRESSION_Type type);

    COMPRESSION_Type WriteAndSetCompressionFlag(COMPRESSION_Type type);
    COMPRESSION_Type SetCompress(COMPRESSION_Type type);

    int BytesWritten() const;
    bool IsWriting() const { return m_writing; }
    // Bytes given in the current pass (counted size, or bytes written).
    int BytesGiven() const { return m_writing ? m_bytesWritten : m_countedSize; }

    QDBitFieldWriteBuffer& BitFields() { return m_bitFields; }

private:
    QDMap m_objects;
    int m_objectCounter = 0;
    int m_countedSize = 0;
    int m_bytesWritten = 0;
    bool m_writing = false;
    QDBitFieldWriteBuffer m_bitFields{this};
};
