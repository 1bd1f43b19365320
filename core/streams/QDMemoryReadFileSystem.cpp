/*
 * Serves reads from a caller's byte block through a position that Open resets to 0; writing is
 * refused with code -1. The block is not copied and must outlive the reads.
 */
#include "core/streams/QDMemoryReadFileSystem.h"

#include <cstring>

namespace {
// The back end's code for a read past the end of its bytes.
constexpr int kErrPastEnd = 21;
} // namespace

QDMemoryReadFileSystem::QDMemoryReadFileSystem(const unsigned char* data, size_t size)
    : QDCompressableFileSystem(true, false), m_data(data), m_size(data ? size : 0) {}

QDMemoryReadFileSystem::~QDMemoryReadFileSystem() { QDMemoryReadFileSystem::Close(); }

void QDMemoryReadFileSystem::Open(int write, int) {
    if (write) {
        SetErrorCode(-1);
        return;
    }
    m_position = 0;
    SetFlags(FlagOpen);
}

void QDMemoryReadFileSystem::Close() { ClearFlags(FlagOpen); }

int QDMemoryReadFileSystem::FileSize() { return static_cast<int>(m_size); }

int QDMemoryReadFileSystem::ReadData(void* dst, int n) {
    if (!IsOpen() || GetErrorCode() != 0)
        return 0;
    // The position never passes the size, so the unsigned difference cannot wrap. With 10 bytes
    // and position 8, n = 2 succeeds, while n = 3 sets 21 and leaves the position.
    if (n < 0 || static_cast<size_t>(n) > m_size - m_position) {
        SetErrorCode(kErrPastEnd);
        return 0;
    }
    if (n > 0)
        std::memcpy(dst, m_data + m_position, static_cast<size_t>(n));
    m_position += static_cast<size_t>(n);
    return 1;
}

int QDMemoryReadFileSystem::WriteData(const void*, int) {
    SetErrorCode(-1);
    return 0;
}
