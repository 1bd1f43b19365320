#include "core/streams/QDReadFile.h"

#include <cstring>

#include "core/KitBitmap.h"
#include "core/SystemHooks.h"
#include "core/streams/QDBitmapHeader.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDFileSystem.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDLinkableObject.h"
#include "core/streams/QDSequenceableObject.h"

QDReadFile::~QDReadFile() {
    // A read not begun by ReadObject has no outermost end.
    HandOverRefusedLinkEnds();
    // Inner refusals come first. An object read inside a refused one may
    // hold it by count too: the stream lets go of its own count, so the
    // object goes with its last holder.
    for (int i = 0; i < m_refused.GetSize(); ++i) {
        auto* object = static_cast<QDSequenceableObject*>(m_refused[i]);
        if (m_refusedHandles[i])
            delete static_cast<PQDDocument*>(m_refusedHandles[i]);
        else if (auto* linkable = dynamic_cast<QDLinkableObject*>(object))
            QDLinkableObject::Release(linkable);
        else
            delete object;
    }
    for (int i = 0; i < m_held.GetSize(); ++i) QDLinkableObject::Release(static_cast<QDLinkableObject*>(m_held[i]));
    for (int i = 0; i < m_heldDocuments.GetSize(); ++i) delete static_cast<PQDDocument*>(m_heldDocuments[i]);
}

void QDReadFile::HoldUntilClosed(QDDocument* document) {
    if (document) m_heldDocuments.Add(new PQDDocument(document));
}

QDSequenceableObject* QDReadFile::MadeSince(int mark) const {
    if (mark < 0 || mark >= m_made.GetSize()) return nullptr;
    return static_cast<QDSequenceableObject*>(m_made[mark]);
}

void QDReadFile::HoldUntilClosed(QDLinkableObject* object) {
    if (!object) return;
    object->AddReference();
    m_held.Add(object);
}

int QDReadFile::ReadBytes(void* dst, int n) {
    if (!m_fs) {
        ResetByteSwapping();
        m_bytesRead = n;
        return 0;
    }
    QDCompression* compressor = GetCompressor();
    if (!m_fs->IsOpen()) {
        ResetByteSwapping();
        m_fs->Open(0, 0);
        if (!compressor) {
            m_bytesRead = n;
            return 0;
        }
        // A stream image replayed from memory needs no stored file.
        if (compressor->ReadFlagPP() && compressor->HasBufferPP()) m_fs->SetErrorFlag(0);
        m_bytesRead = 0;
        // A reader may be set to another file: the stored bytes left are
        // counted from this opening.
        compressor->RestartRawCount();
        if (compressor->ReadFlag() && !compressor->HasBuffer()) compressor->ReadBytesBuffer(m_fs->FileSize());
    }
    m_bytesRead += n;
    if (n <= 0 || !compressor) return 0;
    if (compressor->ReadBytes(dst, n)) return n;
    m_fs->SetErrorCode(ErrMalloc);
    return 0;
}

signed char QDReadFile::ReadByte() {
    unsigned char c = 0;
    ReadBytes(&c, 1);
    return static_cast<signed char>(c);
}

unsigned short QDReadFile::ReadWord() {
    unsigned char b[2] = {0, 0};
    ReadBytes(b, 2);
    if (ReadByteSwappingDisabled()) {
        unsigned short w;
        std::memcpy(&w, b, 2);
        return w;
    }
    return static_cast<unsigned short>((b[0] << 8) | b[1]);
}

int QDReadFile::ReadInt() {
    unsigned char b[4] = {0, 0, 0, 0};
    ReadBytes(b, 4);
    if (ReadByteSwappingDisabled()) {
        int v;
        std::memcpy(&v, b, 4);
        return v;
    }
    return static_cast<int>((static_cast<unsigned>(b[0]) << 24) | (static_cast<unsigned>(b[1]) << 16) |
                            (static_cast<unsigned>(b[2]) << 8) | b[3]);
}

obcd QDReadFile::ReadDouble() {
    obcd x;
    std::memset(x.b, 0, sizeof x.b);
    unsigned char b[12] = {};
    ReadBytes(b, 12);
    std::memcpy(x.b, b, CINDIG);
    if (ReadByteSwappingDisabled()) std::memcpy(x.b + CINDIG, b + CINDIG, 2);
    else obcd_setexpword(&x, static_cast<uint16_t>((b[CINDIG] << 8) | b[CINDIG + 1]));
    // An ordinary number whose digits are not all decimal, or a number
    // other than zero that is not as the arithmetic leaves every result (a
    // first digit that is not 0, an exponent word of four decimal digits
    // for an exponent -999..999), comes from a damaged record: it would make
    // the arithmetic compare and step inconsistently, and is refused as zero.
    if ((x.b[0] >> 4) == 0) {
        bool decimal = (x.b[0] & 0x0F) <= 9;
        bool zero = (x.b[0] & 0x0F) == 0;
        for (int i = 1; i < CINDIG && decimal; ++i) {
            decimal = (x.b[i] >> 4) <= 9 && (x.b[i] & 0x0F) <= 9;
            zero = zero && x.b[i] == 0;
        }
        if (decimal && !zero) {
            const uint16_t word = obcd_expword(&x);
            const uint16_t magnitude = word >= 0x5000 ? static_cast<uint16_t>(word - 0x5000) : word;
            bool digits = true;
            for (int shift = 0; shift < 16; shift += 4) digits = digits && ((magnitude >> shift) & 0xF) <= 9;
            decimal = (x.b[0] & 0x0F) != 0 && digits && magnitude >= 0x0001 && magnitude <= 0x1999;
        }
        if (!decimal) {
            SetErrorFlag(ErrDataError);
            std::memset(x.b, 0, sizeof x.b);
        }
    }
    return x;
}

QDSequenceableObject* QDReadFile::ReadObject() {
    const bool outermost = m_depth == 0;
    if (outermost) m_created.RemoveAll();
    ++m_depth;
    QDSequenceableObject* object = ReadReference();
    --m_depth;
    if (outermost) {
        // The whole graph below the outermost object is read: only now can
        // both sides of each hot link be compared.
        QDHotLinkServer::CheckReadLinks(*this, m_created);
        m_created.RemoveAll();
        HandOverRefusedLinkEnds();
    }
    return object;
}

void QDReadFile::RefuseLinkEnd(int mark, QDSequenceableObject* object) {
    if (object && MadeSince(mark) == object) m_refusedLinkEnds.push_back({object, mark, m_made.GetSize()});
}

bool QDReadFile::IsListed(const QDSequenceableObject* object) const {
    for (int i = 0; i < m_listed.GetSize(); ++i)
        if (m_listed[i] == object) return true;
    return false;
}

void QDReadFile::HandOverRefusedLinkEnds() {
    const std::vector<RefusedLinkEnd> ends = std::move(m_refusedLinkEnds);
    m_refusedLinkEnds.clear();
    for (const RefusedLinkEnd& end : ends) {
        // A list took it after all: it is that list's, with its partners.
        if (IsListed(end.object)) continue;
        for (int i = end.begin; i < end.end; ++i) {
            auto* object = static_cast<QDSequenceableObject*>(m_made[i]);
            auto* linkable = dynamic_cast<QDLinkableObject*>(object);
            const bool linkEnd = linkable && (linkable->IsClient() || dynamic_cast<QDHotLinkServer*>(object));
            bool kept = false;
            for (int k = 0; k < m_refused.GetSize() && !kept; ++k) kept = m_refused[k] == object;
            if (linkEnd && !kept && !IsListed(object)) KeepRefused(i, object);
        }
    }
}

bool QDReadFile::ClaimForList(QDSequenceableObject* object) {
    if (IsListed(object)) return false;
    m_listed.Add(object);
    return true;
}

bool QDReadFile::KeepRefused(int mark, QDSequenceableObject* object) {
    if (!object || mark < 0 || mark >= m_made.GetSize() || m_made[mark] != object) return false;
    for (int i = 0; i < m_objects.GetSize(); ++i)
        if (m_objects[i] == object) m_objects[i] = nullptr;
    m_refused.Add(object);
    auto* document = dynamic_cast<QDDocument*>(object);
    m_refusedHandles.Add(document ? new PQDDocument(document) : nullptr);
    if (auto* linkable = dynamic_cast<QDLinkableObject*>(object)) linkable->AddReference();
    return true;
}

QDSequenceableObject* QDReadFile::ReadReference() {
    int index = ReadInt();
    if (static_cast<unsigned>(index) >= kMaxObjectIndex) {
        SetErrorFlag(ErrUnknownType);
        return nullptr;
    }
    if (index == 0 || !IsNotError()) return nullptr;
    if (index < m_objects.GetSize() && m_objects[index]) return static_cast<QDSequenceableObject*>(m_objects[index]);
    // Each new object may read nested ones: a crafted stream must not nest
    // deeper than the thread's stack allows.
    if (systemHooks().StkSizeCheck()) {
        SetMallocError();
        return nullptr;
    }

    const bool swappingBefore = ReadByteSwappingDisabled();
    QDSequenceableObject* object = m_factory.CreateObject(*this);
    if (ReadByteSwappingDisabled() != swappingBefore) {
        ByteSwap(index);
        // The swapped number must name a table slot as well.
        if (static_cast<unsigned>(index) >= kMaxObjectIndex || index == 0) {
            delete object;
            SetErrorFlag(ErrUnknownType);
            return nullptr;
        }
    }
    m_objects.SetAtGrow(index, object);
    if (object) {
        m_created.Add(object);
        m_made.Add(object);
        object->Read(*this);
        return object;
    }
    if (IsNotError()) SetErrorFlag(ErrUnknownType);
    return nullptr;
}

KitBitmap* QDReadFile::ReadBitmap() {
    QDCompression* compressor = GetCompressor();
    if (!compressor || !IsNotError()) return nullptr;
    unsigned char header[qdbitmap::kHeaderSize];
    if (ReadBytes(header, qdbitmap::kHeaderSize) != qdbitmap::kHeaderSize) return nullptr;

    const COMPRESSION_Type remembered = compressor->GetCompress();
    if (header[0] & qdbitmap::kCompressedFlag) ReadAndSetCompressionFlag();
    else if (header[0] & qdbitmap::kRefusedFlag) SetErrorFlag(ErrDataError);
    else SetCompress(COMPRESSION_NONE);

    KitBitmap* bitmap = nullptr;
    const int width = qdbitmap::StoredWidth(header);
    const int height = qdbitmap::StoredHeight(header);
    // A 16-bit picture keeps its depth; the pixels of any other depth are
    // one bit a pixel.
    const int depth = header[1] == 16 ? 16 : 1;
    const long long size = qdbitmap::PixelBytes(width, height, depth);
    if (IsNotError()) {
        // Dimensions come from the file: negative ones, or pixels that
        // cannot be in what is left of it, are refused before allocating.
        if (m_bitmapSideLimit > 0 &&
            (width < 1 || height < 1 || width > m_bitmapSideLimit || height > m_bitmapSideLimit)) {
            m_bitmapSideRefused = true;
            SetErrorCode(ErrDataError);
        } else if (width < 0 || height < 0 || !EnoughLeft(size)) {
            SetErrorCode(ErrMalloc);
        } else {
            bitmap = new KitBitmap;
            qdbitmap::UnpackHeader(header, *bitmap);
            // The compression mark belongs to the stream, and the pixels
            // read here belong to the record.
            bitmap->flags &= static_cast<unsigned char>(~(qdbitmap::kCompressedFlag | KitBitmap::NotOwned));
            // The stored pixels of a depth other than 16 are one bit a
            // pixel whatever the header says; a record of that depth would
            // be drawn past them. Its colour word was a transparent colour,
            // not an ink: black.
            if (bitmap->bitsPerPixel != depth) {
                bitmap->bitsPerPixel = 1;
                bitmap->colorWord = 0;
            }
            if (size > 0) {
                unsigned char* pixels = new unsigned char[static_cast<size_t>(size)];
                bitmap->data = pixels;
                if (ReadBytes(pixels, static_cast<int>(size)) != size) {
                    delete[] pixels;
                    delete bitmap;
                    bitmap = nullptr;
                }
            }
        }
    }
    compressor->SetCompressRead(remembered);
    return bitmap;
}

COMPRESSION_Type QDReadFile::ReadAndSetCompressionFlag() {
    QDCompression* compressor = GetCompressor();
    if (!compressor || !IsNotError()) return COMPRESSION_NONE;
    const COMPRESSION_Type old = compressor->GetCompress();
    unsigned char flag = 0;
    if (ReadBytes(&flag, 1) != 1) return old;
    compressor->ApplyCompressionFlag(flag);
    return old;
}

COMPRESSION_Type QDReadFile::SetCompress(COMPRESSION_Type type) {
    QDCompression* compressor = GetCompressor();
    if (!compressor || !IsNotError()) return COMPRESSION_NONE;
    return compressor->SetCompressRead(type);
}

short QDReadFile::SetObjectVersion(short version) {
    const short old = m_objectVersion;
    m_objectVersion = version;
    return old;
}

int QDReadFile::BytesRead() const { return IsOpen() ? m_bytesRead : 0; }

void QDReadFile::SetReadFlag(bool on) {
    if (QDCompression* compressor = GetCompressor()) compressor->SetReadFlag(on);
}

bool QDReadFile::EnoughLeft(long long n) {
    if (n < 0 || n > kMaxAllocation) return false;
    const QDCompression* compressor = GetCompressor();
    if (!compressor) return false;
    const long long most = compressor->MaxReadable();
    return most < 0 || n <= most;
}
