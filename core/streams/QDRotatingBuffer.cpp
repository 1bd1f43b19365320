/*
 * Keeps bytes in a fixed ring where every position is an offset taken modulo the size. Appending
 * moves the end, reading moves the read position, and bytes already read stay available as history
 * until overwritten. SetBufferSize must succeed first; without storage, appends and reads do
 * nothing.
 */
#include "core/streams/QDRotatingBuffer.h"

#include <cstdlib>
#include <cstring>

QDRotatingBuffer::~QDRotatingBuffer() { std::free(m_base); }

bool QDRotatingBuffer::SetBufferSize(int n) {
    Free();
    if (n <= 0) return false;
    // Zeroed storage makes a match that reaches behind the first byte of a fresh buffer yield
    // zeros.
    m_base = static_cast<unsigned char*>(std::calloc(static_cast<size_t>(n), 1));
    if (!m_base) return false;
    m_size = n;
    return true;
}

void QDRotatingBuffer::Free() {
    std::free(m_base);
    m_base = nullptr;
    m_size = 0;
    m_end = m_read = m_start = 0;
    m_wrapped = false;
}

void QDRotatingBuffer::AddToEnd(const void* src, int n) {
    if (!m_base || n <= 0) return;
    const unsigned char* s = static_cast<const unsigned char*>(src);
    // With size 8 and end 6, adding 5 bytes puts 2 at offsets 6 and 7 and 3 at the base, leaving
    // the end at 3.
    const int first = n < m_size - m_end ? n : m_size - m_end;
    std::memcpy(m_base + m_end, s, static_cast<size_t>(first));
    if (first < n) {
        // Bytes beyond the storage's end go to its beginning; a copy longer
        // than the storage keeps only its last m_size bytes.
        int rest = n - first;
        s += first;
        if (rest > m_size) {
            s += rest - m_size;
            rest = m_size;
        }
        std::memcpy(m_base, s, static_cast<size_t>(rest));
        m_end = rest % m_size;
        if (m_wrapped) m_start = (m_start + rest) % m_size;
        m_wrapped = true;
    } else {
        m_end = (m_end + n) % m_size;
        if (m_wrapped) m_start = (m_start + n) % m_size;
    }
}

// The offset counts back from the end, 1 being the last byte added; offset 1 with n 4 repeats that
// byte four times.
void QDRotatingBuffer::AddToEndFromOffset(int offset, int n) {
    if (!m_base || n <= 0 || offset <= 0 || offset > m_size) return;
    // Byte by byte, so a copy that reaches into the bytes it produces
    // repeats them instead of reading stale storage.
    int from = (m_end - offset + m_size) % m_size;
    for (int k = 0; k < n; ++k) {
        // The local copy matters when offset equals m_size: source and destination are then the
        // same byte, which memcpy must not be given.
        const unsigned char c = m_base[from];
        AddToEnd(&c, 1);
        from = (from + 1) % m_size;
    }
}

// The caller limits n to BytesAvailableToRead, since the loop does not stop at the end position.
void QDRotatingBuffer::ReadFromBuffer(void* dst, int n) {
    if (!m_base || n <= 0) return;
    unsigned char* d = static_cast<unsigned char*>(dst);
    for (int k = 0; k < n; ++k) {
        d[k] = m_base[m_read];
        m_read = (m_read + 1) % m_size;
    }
}

int QDRotatingBuffer::BytesAvailableToRead() const {
    if (!m_base) return 0;
    // Equal positions mean empty, so at most m_size - 1 unread bytes can be reported. Size 8, end
    // 2 and read 6 give 4.
    return (m_end - m_read + m_size) % m_size;
}

int QDRotatingBuffer::BytesFromStart(int p) const {
    if (!m_wrapped) return p - m_start;
    return (m_size - m_start) + (m_read);
}

int QDRotatingBuffer::BytesToEnd(int p) const {
    if (!m_base) return 0;
    return (m_end - p + m_size) % m_size;
}

int QDRotatingBuffer::RotatePointer(int p, int k) const {
    if (!m_base) return 0;
    int r = (p + k) % m_size;
    // The remainder keeps the sign of a negative sum: 1 moved by -3 in size 8 gives -2, then 6.
    if (r < 0) r += m_size;
    return r;
}
