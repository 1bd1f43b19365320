/*
 * Keeps the undecoded data of an envelope; the length and inner type are given to the constructor,
 * so Read takes only the data bytes.
 */
#include "core/streams/QDLengthDocument.h"

#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

QDLengthDocument::QDLengthDocument(int innerType, int length) : m_length(length), m_innerType(innerType) {}

QDLengthDocument::~QDLengthDocument() { delete[] m_bytes; }

void QDLengthDocument::Write(QDWriteFile& file) {
    file.WriteInt(DocType());
    // The length is written uncompressed; the mode in force before it is restored for the inner
    // type and the data.
    const COMPRESSION_Type previous = file.SetCompress(COMPRESSION_NONE);
    file.WriteInt(m_length);
    file.SetCompress(previous);
    file.WriteInt(m_innerType);
    const int start = file.BytesGiven();
    if (m_length > 0 && m_bytes) file.WriteBytes(m_bytes, m_length);
    m_length = file.BytesGiven() - start;
}

void QDLengthDocument::Read(QDReadFile& file) {
    delete[] m_bytes;
    m_bytes = nullptr;
    if (m_length == 0) return;
    // The length comes from the file: it must fit in what is left.
    if (!file.EnoughLeft(m_length)) {
        file.SetMallocError();
        return;
    }
    m_bytes = new unsigned char[static_cast<size_t>(m_length)];
    if (file.ReadBytes(m_bytes, m_length) != m_length) {
        // A short read leaves no buffer rather than a partly filled one.
        delete[] m_bytes;
        m_bytes = nullptr;
    }
}
