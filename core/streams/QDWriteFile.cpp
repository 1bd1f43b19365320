/*
 * Stores typed values and object graphs in two passes over the same calls. While m_writing is
 * false, bytes go through the compressor only to be counted; Realize then opens the back end with
 * the resulting size, and the caller repeats the writes to store them. Both passes must produce
 * the same bytes, so object numbering starts afresh in between. The typed writers all end in
 * WriteBytes, which tells the compressor which pass is running.
 */
#include "core/streams/QDWriteFile.h"

#include <cstring>

#include "core/KitBitmap.h"
#include "core/streams/QDBitmapHeader.h"
#include "core/streams/QDFileSystem.h"
#include "core/streams/QDSequenceableObject.h"

QDWriteFile::~QDWriteFile() = default;

int QDWriteFile::FileSize() {
    if (m_writing && IsOpen()) return m_countedSize;
    return m_fs ? m_fs->FileSize() : 0;
}

void QDWriteFile::InitFile() {
    if (m_countedSize != 0) {
        ResetByteSwapping();
        if (m_fs) m_fs->Open(1, m_countedSize);
        m_writing = true;
    } else {
        m_countedSize = 0;
    }
}

void QDWriteFile::Realize() {
    QDCompression* compressor = GetCompressor();
    if (!compressor || m_writing) return;
    // An error of the counting pass stays on the file: the back end is not
    // opened (which would replace the code and drop the old content) and
    // the saver skips the writing pass.
    if (!IsNotError()) return;
    // This comes before OutputCount is read and while the old mode is still set; the 0 marks the
    // counting pass, as in WriteBytes.
    if (compressor->GetCompress() != COMPRESSION_NONE) compressor->ByteForceCompression(0);
    compressor->SetCompress(COMPRESSION_NONE);
    const int size = compressor->OutputCount();
    ResetByteSwapping();
    m_fs->Open(1, size);
    // If opening fails, the file stays in counting mode and later writes are not sent out as
    // stored bytes.
    m_writing = IsNotError();
    m_bytesWritten = 0;
    m_objectCounter = 0;
    // Were the table kept, the second pass would find each object already listed and write only
    // its number, never its contents.
    m_objects.RemoveAll();
}

// Both counters add the length before compression, and do so even when there is no compressor to
// take the bytes.
int QDWriteFile::WriteBytes(const void* src, int n) {
    if (n <= 0) return 0;
    if (m_writing) m_bytesWritten += n;
    else m_countedSize += n;
    QDCompression* compressor = GetCompressor();
    if (!compressor) return 0;
    return compressor->WriteBytes(src, n, m_writing ? 1 : 0);
}

void QDWriteFile::WriteByte(int c) {
    const unsigned char b = static_cast<unsigned char>(c);
    WriteBytes(&b, 1);
}

void QDWriteFile::WriteWord(unsigned short w) {
    unsigned char b[2];
    if (AllByteSwappingDisabled()) {
        std::memcpy(b, &w, 2);
    } else {
        // High byte first, whatever the host order: 0x1234 is stored as 12 34, which ReadWord puts
        // together again.
        b[0] = static_cast<unsigned char>(w >> 8);
        b[1] = static_cast<unsigned char>(w);
    }
    WriteBytes(b, 2);
}

void QDWriteFile::WriteInt(int v) {
    unsigned char b[4];
    if (AllByteSwappingDisabled()) {
        std::memcpy(b, &v, 4);
    } else {
        const unsigned u = static_cast<unsigned>(v);
        b[0] = static_cast<unsigned char>(u >> 24);
        b[1] = static_cast<unsigned char>(u >> 16);
        b[2] = static_cast<unsigned char>(u >> 8);
        b[3] = static_cast<unsigned char>(u);
    }
    WriteBytes(b, 4);
}

void QDWriteFile::WriteDouble(obcd x) {
    unsigned char b[12];
    std::memcpy(b, x.b, sizeof b);
    // The digit bytes have no byte order; only the two-byte exponent word after them is turned
    // high byte first, as ReadDouble expects.
    if (!AllByteSwappingDisabled()) {
        const uint16_t w = obcd_expword(&x);
        b[CINDIG] = static_cast<unsigned char>(w >> 8);
        b[CINDIG + 1] = static_cast<unsigned char>(w);
    }
    WriteBytes(b, 12);
}

// An object is written in full once and by number afterwards. If A refers to B twice, the numbers
// written are 1 for A, then 2 with B's contents, then 2 alone. Number 0 is kept for null.
void QDWriteFile::WriteObject(QDSequenceableObject* object) {
    if (!object) {
        WriteInt(0);
        return;
    }
    int number = 0;
    if (m_objects.Index(object, number)) {
        WriteInt(number);
        return;
    }
    ++m_objectCounter;
    // The object is listed before its contents are written, so a reference back to it from inside
    // becomes a number instead of endless recursion.
    m_objects.SetAtGrow(m_objectCounter, object);
    WriteInt(m_objectCounter);
    object->Write(*this);
}

void QDWriteFile::WriteBitmap(KitBitmap* bitmap, COMPRESSION_Type type) {
    if (!m_fs) return;
    QDCompression* compressor = GetCompressor();
    const long long pixels = bitmap ? qdbitmap::PixelBytes(bitmap->width, bitmap->height, bitmap->bitsPerPixel) : 0;
    // A bitmap with no pixel bytes may have null data; one that needs pixels but has none is an
    // error.
    if (!compressor || !bitmap || (pixels > 0 && !bitmap->data)) {
        SetErrorCode(ErrInsufficientMemory);
        return;
    }
    if (!IsNotError()) return;
    const int writing = m_writing ? 1 : 0;
    unsigned char header[qdbitmap::kHeaderSize];
    // The mark tells ReadBitmap that a compression flag byte follows the header. It goes only into
    // the stored flags, not into the bitmap.
    const unsigned char flags = type != COMPRESSION_NONE ? bitmap->flags | qdbitmap::kCompressedFlag : bitmap->flags;
    qdbitmap::PackHeader(*bitmap, static_cast<unsigned char>(flags), header);
    WriteBytes(header, qdbitmap::kHeaderSize);
    const COMPRESSION_Type remembered = compressor->GetCompress();
    if (type != COMPRESSION_NONE) compressor->WriteAndSetCompressionFlag(type, writing);
    WriteBytes(bitmap->data, static_cast<int>(pixels));
    compressor->SetCompressWrite(remembered, writing);
}

COMPRESSION_Type QDWriteFile::WriteAndSetCompressionFlag(COMPRESSION_Type type) {
    QDCompression* compressor = GetCompressor();
    if (!compressor || !IsNotError()) return COMPRESSION_NONE;
    return compressor->WriteAndSetCompressionFlag(type, m_writing ? 1 : 0);
}

// Unlike WriteAndSetCompressionFlag, this leaves no flag byte for the reader, which has to make
// the same switch at the same point. QDSizedDocument::Write uses the result to restore the earlier
// mode.
COMPRESSION_Type QDWriteFile::SetCompress(COMPRESSION_Type type) {
    QDCompression* compressor = GetCompressor();
    if (!compressor || !IsNotError()) return COMPRESSION_NONE;
    return compressor->SetCompressWrite(type, m_writing ? 1 : 0);
}

int QDWriteFile::BytesWritten() const { return m_writing && IsOpen() ? m_bytesWritten : 0; }
