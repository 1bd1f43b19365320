/*
 * Packs single flags and small bit fields into bytes and unpacks them again. The flag buffers use
 * a moving mask, and a zero mask means that the byte is used up. The bit-field buffers make
 * themselves the sink or source of an inner flag buffer, so every byte passes through them and is
 * counted within its block. Writer and reader must use the same bit order, block size and field
 * widths to stay in step.
 */
#include "core/streams/QDFlagBuffers.h"

int QDFlagByte::SetMSBitFirst(bool msbFirst) {
    m_msbFirst = msbFirst;
    m_firstMask = msbFirst ? 0x80 : 1;
    Restart();
    return 128;
}

void QDFlagByte::Restart() {
    m_value = 0;
    m_mask = m_firstMask;
    m_bitsLeft = 8;
}

void QDFlagByte::NextMask() {
    if (m_msbFirst) m_mask >>= 1;
    else m_mask = (m_mask << 1) & 0xFF;
    --m_bitsLeft;
}

// Returns the masked bit in place, such as 0x40, not 1; callers may only test it against zero.
int QDFlagByte::GetNextFlag() {
    const int r = m_value & m_mask;
    NextMask();
    return r;
}

void QDFlagByte::SetNextFlag(bool f) {
    if (f) m_value |= m_mask;
    NextMask();
}

// Uses up the flags it looks at, stopping at the first one set; true means that the rest of the
// byte was zero.
bool QDFlagByte::CheckRemainder() {
    while (m_mask != 0) {
        if (GetNextFlag()) return false;
    }
    return true;
}

void QDFlagWriteBuffer::WriteFlag(bool f) {
    SetNextFlag(f);
    if (m_mask == 0) {
        if (m_sink) m_sink->WriteByte(static_cast<char>(m_value));
        Restart();
    }
}

// Value 6 with n = 3 goes out as 1, 1, 0 with the high bit first, filling a fresh byte to 0xC0,
// and as 0, 1, 1 otherwise, giving 0x06.
void QDFlagWriteBuffer::WriteFlags(int value, int n) {
    if (m_msbFirst) {
        for (int bit = n - 1; bit >= 0; --bit) WriteFlag((value >> bit) & 1);
    } else {
        for (int bit = 0; bit < n; ++bit) WriteFlag((value >> bit) & 1);
    }
}

void QDFlagWriteBuffer::Flush() {
    // On a byte boundary nothing is written; a partly filled byte goes out with its unused bits at
    // 0.
    if (m_mask != m_firstMask) {
        if (m_sink) m_sink->WriteByte(static_cast<char>(m_value));
        Restart();
    }
}

QDFlagReadBuffer::QDFlagReadBuffer(QDFlagReader* source) : m_source(source) {
    m_mask = 0;
    m_bitsLeft = 0;
}

bool QDFlagReadBuffer::ReadFlag() {
    if (m_mask == 0) {
        m_value = m_source ? static_cast<unsigned char>(m_source->ReadByte()) : 0;
        m_mask = m_firstMask;
        m_bitsLeft = 8;
    }
    return GetNextFlag() != 0;
}

int QDFlagReadBuffer::ReadFlags(int n) {
    int r = 0;
    if (m_msbFirst) {
        for (int bit = n - 1; bit >= 0; --bit)
            if (ReadFlag()) r |= 1 << bit;
    } else {
        for (int bit = 0; bit < n; ++bit)
            if (ReadFlag()) r |= 1 << bit;
    }
    return r;
}

void QDFlagReadBuffer::Flush() {
    m_mask = 0;
    m_bitsLeft = 0;
}

QDBitFieldWriteBuffer::QDBitFieldWriteBuffer(QDFlagWriter* sink) : m_buffer(this), m_sink(sink) {}

void QDBitFieldWriteBuffer::WriteByte(char c) {
    if (m_sink) m_sink->WriteByte(c);
    // Wraps to 0 at the block end, which needs a power of two as block size: with 16, position 15
    // is followed by 0.
    m_position = (m_position + 1) & (m_blockSize - 1);
}

int QDBitFieldWriteBuffer::GetBitsAvailable() const {
    // The byte being filled is not yet counted in the position, hence the 8 taken off. In a
    // 16-byte block, three flags leave 16 * 8 + 5 - 8 = 125 bits.
    return (m_blockSize - m_position) * 8 + m_buffer.BitsLeft() - 8;
}

void QDBitFieldWriteBuffer::Start(int blockSize) {
    m_blockSize = blockSize;
    Flush();
}

void QDBitFieldWriteBuffer::Flush() {
    m_buffer.Flush();
    // Without a usable block size the position never returns to 0; padding
    // stops after one block's worth of bytes instead of running forever.
    for (int k = 0; m_position != 0 && k < m_blockSize; ++k) WriteByte(0);
}

void QDBitFieldWriteBuffer::WriteFlags(int value, int n) {
    // Pads to the next block when the field does not fit, so a field no wider than a block never
    // straddles two.
    if (GetBitsAvailable() < n) Flush();
    m_buffer.WriteFlags(value, n);
}

QDBitFieldReadBuffer::QDBitFieldReadBuffer(QDFlagReader* source) : m_buffer(this), m_source(source) {}

signed char QDBitFieldReadBuffer::ReadByte() {
    m_position = (m_position + 1) & (m_blockSize - 1);
    return m_source ? m_source->ReadByte() : 0;
}

int QDBitFieldReadBuffer::GetBitsAvailable() const {
    const int b = m_buffer.BitsLeft() == 0 ? 8 : m_buffer.BitsLeft();
    // The position counts fetched bytes, so an unfetched byte is taken off separately. With
    // 16-byte blocks a fresh start gives 8 + 15 * 8 = 128; in the last byte the position has
    // wrapped to 0 and the mask leaves just its remaining bits.
    return b + ((m_blockSize - (b == 8 ? 1 : 0) - m_position) & (m_blockSize - 1)) * 8;
}

void QDBitFieldReadBuffer::Start(int blockSize) {
    m_blockSize = blockSize;
    Flush();
}

void QDBitFieldReadBuffer::Flush() {
    m_buffer.Flush();
    for (int k = 0; m_position != 0 && k < m_blockSize; ++k) ReadByte();
}

int QDBitFieldReadBuffer::ReadFlags(int n) {
    // Makes the same test as the writer, so the padding is skipped exactly where it was written.
    if (GetBitsAvailable() < n) Flush();
    return m_buffer.ReadFlags(n);
}
