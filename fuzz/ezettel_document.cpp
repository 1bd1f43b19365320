// A worksheet's stored parts come from files a user opens, so any bytes
// may stand in them: the variable folder record (which replaces the
// variables of "eZet") and the set-up flags record, new and old form. Each
// is read against a fresh main memory, written back, and what was written
// must read again and write the same bytes.
//
// Whole worksheets are read too, as the stream's object through the
// worksheet factory, written back when they read cleanly, and freed.
//
// Byte 0: bit 0 reads in stages (few bytes at a time); bit 1 reads a
// compression flag byte first, as a worksheet switches its body to LZ;
// bits 2-3 pick the reader: the folder, the flags, the old flags, a whole
// worksheet.
#include <cstdlib>
#include <set>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/eZettelFactory.h"
#include "apps/ezettel/MCSVariable.h"
#include "apps/ezettel/eZetSetupFlags.h"
#include "apps/geometry/GeometryDocument.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDLinkableObject.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"

namespace {

template <typename Body>
std::vector<uint8_t> Written(Body body) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("ezettel", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        body(file);
        if (pass == 0) file.Realize();
    }
    return out->Bytes();
}

// Reads with reader, then writes with writer; the written bytes.
template <typename Reader, typename Writer>
std::vector<uint8_t> ReadThenWrite(const uint8_t* data, size_t size, bool staged, bool compressed, Reader reader,
                                   Writer writer, int* error) {
    {
        QDReadFile file(new fuzz::InputBackEnd(data, size, staged));
        file.Set("ezettel", "fuzz");
        if (compressed) file.ReadAndSetCompressionFlag();
        reader(file);
        *error = file.GetErrorCode();
    }
    return Written(writer);
}

// Reads the bytes as a worksheet file holds one, writes a worksheet that
// read cleanly back, and frees what was read: documents own their lists
// and rows, strips their documents, drawings what their damaged records
// made, shown values go with their last holder, the rest is nobody's.
void WholeWorksheet(const uint8_t* data, size_t size, bool staged, bool compressed) {
    fuzz::startToolkit();
    QDReadFile file(new fuzz::InputBackEnd(data, size, staged));
    file.Set("ezettel", "fuzz");
    if (compressed) file.ReadAndSetCompressionFlag();
    file.m_factory.AddFactory(new eZettelFactory);
    QDSequenceableObject* root = file.ReadObject();
    auto* sheet = dynamic_cast<EZettelDocument*>(root);
    if (sheet && file.GetErrorCode() == 0) Written([&](QDWriteFile& f) { f.WriteObject(sheet); });

    std::set<QDSequenceableObject*> all;
    const QDMap& table = file.ObjectTable();
    for (int i = 0; i < table.GetSize(); ++i)
        if (table[i]) all.insert(static_cast<QDSequenceableObject*>(table[i]));
    std::set<QDSequenceableObject*> listed;
    auto addListed = [&](QDSequenceableObject* object) {
        if (auto* d = dynamic_cast<QDDocument*>(object))
            for (int i = 0; i < d->HotLinks().GetSize(); ++i)
                listed.insert(static_cast<QDSequenceableObject*>(d->HotLinks()[i]));
        // What a drawing's damaged record made of other kinds goes with the
        // drawing.
        if (auto* g = dynamic_cast<GeometryDocument*>(object))
            for (QDSequenceableObject* o : g->ReadLeftovers()) listed.insert(o);
    };
    // A worksheet keeps the rows it read until a window takes them; here
    // none does, so they go with it.
    for (QDSequenceableObject* object : all) addListed(object);
    for (int i = 0; i < file.Refused().GetSize(); ++i)
        addListed(static_cast<QDSequenceableObject*>(file.Refused()[i]));
    std::vector<QDDocument*> documents;
    std::vector<QDLinkableObject*> unshown;
    std::vector<QDSequenceableObject*> unheld;
    for (QDSequenceableObject* object : all) {
        if (listed.count(object)) continue;
        if (auto* d = dynamic_cast<QDDocument*>(object)) {
            // A strip's document is held by its strip (and the stream) by
            // count; it goes with its last holder.
            if (d->ReferenceCount() == 0) documents.push_back(d);
            continue;
        }
        auto* linkable = dynamic_cast<QDLinkableObject*>(object);
        const bool linkEnd = dynamic_cast<QDHotLinkClient*>(object) || dynamic_cast<QDHotLinkServer*>(object);
        if (linkable && !linkEnd) {
            if (linkable->referenceCount == 0) unshown.push_back(linkable);
        } else {
            unheld.push_back(object);
        }
    }
    for (QDLinkableObject* l : unshown) delete l;
    for (QDDocument* d : documents) delete d;
    for (QDSequenceableObject* o : unheld) delete o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    if (BMCSInitial() != 0) std::abort();
    const bool staged = data[0] & 1;
    const bool compressed = data[0] & 2;
    const int reader = (data[0] >> 2) & 3;

    // What was written is read again in the form written (the new one).
    auto roundTrip = [&](auto read, auto readWritten, auto write) {
        int error = 0;
        const std::vector<uint8_t> first = ReadThenWrite(data + 1, size - 1, staged, compressed, read, write, &error);
        if (error != 0) return;
        int again = 0;
        const std::vector<uint8_t> second =
            ReadThenWrite(first.data(), first.size(), false, false, readWritten, write, &again);
        if (again != 0 || second != first) std::abort();
    };
    if (reader == 3) {
        WholeWorksheet(data + 1, size - 1, staged, compressed);
    } else if (reader == 0) {
        auto read = [](QDReadFile& f) { Read_eZetFolder(f); };
        roundTrip(read, read, [](QDWriteFile& f) { Write_eZetFolder(f); });
    } else {
        eZetSetupFlags flags;
        roundTrip(
            [&](QDReadFile& f) {
                if (reader == 1)
                    flags.Read(f);
                else
                    flags.ReadOld(f);
            },
            [&](QDReadFile& f) { flags.Read(f); },
            [&](QDWriteFile& f) { flags.Write(f); });
    }
    BMCSFreeBlock();
    return 0;
}
