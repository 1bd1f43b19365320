// The stream form of QDString: a 32-bit byte length and the bytes without
// the terminator.
#include "core/QDString.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

void QDString::Write(QDWriteFile& file) const {
    file.WriteInt(m_byteLength);
    if (m_byteLength > 0) file.WriteBytes(m_buffer, m_byteLength);
}

void QDString::Read(QDReadFile& file) {
    const int n = file.ReadInt();
    if (!file.IsNotError()) return;
    TakeBufferOwnership(nullptr);
    if (n == 0) return;
    // Negative lengths and lengths beyond the string limit are bad data;
    // a length beyond what is left would only fail the read.
    if (n < 0 || n > kMaxBytes) {
        file.SetErrorCode(QDFile::ErrBadLength);
        return;
    }
    if (!file.EnoughLeft(n)) {
        file.SetErrorCode(QDFile::ErrMalloc);
        return;
    }
    char* buffer = new char[static_cast<size_t>(n) + 1];
    if (file.ReadBytes(buffer, n) != n) {
        delete[] buffer;
        return;
    }
    buffer[n] = 0;
    TakeBufferOwnership(buffer);
}
