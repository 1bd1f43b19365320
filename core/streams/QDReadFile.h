// The typed reader: big-endian words and ints, 12-byte BCD reals, bitmaps,
// compression switches and object graphs (objects numbered from 1 in order
// of first appearance; a number seen before is a back reference). The back
// end is opened on the first read.
#pragma once

#include <vector>

#include "core/streams/QDArray.h"
#include "core/streams/QDFile.h"
#include "core/streams/QDFlagBuffers.h"
#include "core/streams/QDObjectFactory.h"
#include "numbers/obcd.h"

class QDDocument;
class QDLinkableObject;
class QDSequenceableObject;
struct KitBitmap;

class QDReadFile : public QDFile, public QDFlagReader {
public:
    // Object numbers from this value on (compared unsigned) are refused.
    static constexpr unsigned kMaxObjectIndex = 32001;
    // Nothing read from a stream makes it allocate more than this at once.
    static constexpr long long kMaxAllocation = 32LL * 1024 * 1024;

    QDReadFile() = default;
    explicit QDReadFile(QDFileSystem* fs) : QDFile(fs) {}
    ~QDReadFile() override;

    signed char ReadByte() override;
    virtual QDSequenceableObject* ReadObject();

    int ReadBytes(void* dst, int n);
    unsigned short ReadWord();
    int ReadInt();
    obcd ReadDouble();
    // A new record with its own pixel buffer (new KitBitmap, new[] pixels),
    // or null.
    KitBitmap* ReadBitmap();
    // With a limit above 0, a stored bitmap whose width or height lies
    // outside 1 to limit is refused before its pixels are allocated: the
    // read fails and BitmapSideRefused tells why.
    void SetBitmapSideLimit(int limit) { m_bitmapSideLimit = limit; }
    bool BitmapSideRefused() const { return m_bitmapSideRefused; }

    COMPRESSION_Type ReadAndSetCompressionFlag();
    COMPRESSION_Type SetCompress(COMPRESSION_Type type);

    short SetObjectVersion(short version);
    short GetObjectVersion() const { return m_objectVersion; }
    unsigned short GetDocumentVersion() const { return m_documentVersion; }
    void SetDocumentVersion(unsigned short version) { m_documentVersion = version; }
    int BytesRead() const;
    void SetReadFlag(bool on);

    // False when n bytes cannot be in what is left of the stream or exceed
    // the allocation limit; lengths read from a stream are checked with it
    // before anything is allocated.
    bool EnoughLeft(long long n);

    // A document takes an object read from this stream into its hot-link
    // list: false when another list of this stream holds it already (two
    // owners would delete it twice).
    bool ClaimForList(QDSequenceableObject* object);

    // Where the objects the next ReadObject makes begin.
    int CreationMark() const { return m_made.GetSize(); }
    // A list refused an object the stream made for it after the mark (the
    // first object made since): nobody else owns it, so the stream keeps it
    // until the stream goes, out of the object table. Objects read inside it
    // stay where they are: it may own some of them. False, and nothing
    // kept, for an object made before the mark.
    bool KeepRefused(int mark, QDSequenceableObject* object);
    // The objects kept so, in the order they were refused.
    const QDArray& Refused() const { return m_refused; }
    // A link end refused the object another end shows, made after the mark
    // for it. A list read later in the same graph may still take it, so it
    // is handed to the stream (KeepRefused) only once the outermost read is
    // done, and only when no list took it; so are the link ends read inside
    // it that no list took (a server does not own its clients, nor a client
    // its server). Nothing for an object made before the mark.
    void RefuseLinkEnd(int mark, QDSequenceableObject* object);
    // The stream holds a count on a value read from it until the stream
    // goes: a reader that drops its holder on a failed read does not free
    // what the stream still names.
    void HoldUntilClosed(QDLinkableObject* object);
    // The same for a document, through a handle of the stream's own.
    void HoldUntilClosed(QDDocument* document);
    // The first object made since the mark, or null.
    QDSequenceableObject* MadeSince(int mark) const;

    QDBitFieldReadBuffer& BitFields() { return m_bitFields; }
    const QDMap& ObjectTable() const { return m_objects; }

    CompoundObjectFactory m_factory;

private:
    QDSequenceableObject* ReadReference();
    void HandOverRefusedLinkEnds();
    bool IsListed(const QDSequenceableObject* object) const;

    QDMap m_objects;
    int m_bitmapSideLimit = 0;
    bool m_bitmapSideRefused = false;
    // Objects created since the outermost ReadObject began; their hot links
    // are checked once the whole graph below it has been read.
    QDArray m_created;
    int m_depth = 0;
    QDArray m_listed;
    // Every object this stream made, in order.
    QDArray m_made;
    QDArray m_refused;
    // Link ends refused during the outermost read, with where the objects
    // read for each begin and end (m_made positions).
    struct RefusedLinkEnd {
        QDSequenceableObject* object;
        int begin;
        int end;
    };
    std::vector<RefusedLinkEnd> m_refusedLinkEnds;
    // Per refused object, the stream's handle on it when it is a document.
    QDArray m_refusedHandles;
    QDArray m_held;
    QDArray m_heldDocuments;
    int m_bytesRead = 0;
    QDBitFieldReadBuffer m_bitFields{this};
    short m_objectVersion = 0;
    unsigned short m_documentVersion = 0;
};
