// The strips of a worksheet come from files a user opens: any bytes may
// stand in a strip's document, its main-memory reference (with a "system"
// snapshot) or its notes. The input is read as the stream object a strip
// record holds, through the worksheet factory, into a fresh main memory.
// A document that reads is written back, and what was written must read
// again and, once tidied, write the same bytes. Data kept for main memory
// is moved there as opening its strip does and taken back as closing it
// does, main memory checking sound after each; then a strip of the kind
// byte 0 picks takes the document into a worksheet, which must still
// write. No window is built: a strip opened beside a worksheet runs its
// whole application, which a fuzzer cannot afford per input (the tests
// open each kind of strip that way).
//
// Input: [byte 0: the strip (Main, graph, notes, verify, sheet, picture
// plot, list editor, unknown) in bits 0-2; bit 3 reads in stages]
// [the object: int index 1, int type code, its record].
#include <cstdlib>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/ezettel/EZettelContainer.h"
#include "apps/ezettel/EZettelDocument.h"
#include "apps/ezettel/MCSDataDocument.h"
#include "apps/ezettel/eZettelFactory.h"
#include "core/storage/MCSCheck.h"
#include "core/storage/MCSStore.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

constexpr unsigned short kStrips[] = {203, 204, 237, 230, 229, 244, 212, 500};

std::vector<uint8_t> Written(QDSequenceableObject* object) {
    auto* out = new fuzz::OutputBackEnd;
    QDWriteFile file(out);
    file.Set("strip", "fuzz");
    for (int pass = 0; pass < 2; ++pass) {
        file.WriteObject(object);
        if (pass == 0) file.Realize();
    }
    return out->Bytes();
}

// The document the bytes hold, or null; the stream's objects other than it
// are freed.
QDDocument* ReadDocument(const uint8_t* data, size_t size, bool staged) {
    QDReadFile file(new fuzz::InputBackEnd(data, size, staged));
    file.Set("strip", "fuzz");
    file.SetObjectVersion(20);
    file.m_factory.AddFactory(new eZettelFactory);
    QDSequenceableObject* object = file.ReadObject();
    auto* document = dynamic_cast<QDDocument*>(object);
    if (!document || file.GetErrorCode() != 0 || dynamic_cast<EZettelDocument*>(document)) {
        delete object;
        return nullptr;
    }
    return document;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    fuzz::startToolkit();
    fuzz::startCasHeap();
    SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
    if (!fuzz::freshMainMemory()) std::abort();
    const unsigned short code = kStrips[data[0] & 7];
    const bool staged = data[0] & 8;

    QDDocument* document = ReadDocument(data + 1, size - 1, staged);
    // A help text is stored inside its strip's record, without type code:
    // it is not an object of the stream of its own.
    if (document && !dynamic_cast<MCSHelpTextDocument*>(document)) {
        const std::vector<uint8_t> first = Written(document);
        QDDocument* again = ReadDocument(first.data(), first.size(), false);
        if (!again) std::abort();
        const std::vector<uint8_t> second = Written(again);
        delete again;
        // A wrapped sheet is tidied as it is written (its column count cut
        // to the columns it holds, an empty sheet given one column): what
        // is written from a tidy one must come back the same.
        if (second != first) {
            QDDocument* third = ReadDocument(second.data(), second.size(), false);
            if (!third || Written(third) != second) std::abort();
            delete third;
        }
    }

    if (auto* held = dynamic_cast<MCSDataDocument*>(document)) {
        int folder = 0;
        if (held->LoadToMCS() == 0) {
            if (BMCSMemoryCheck(&folder) != 0) std::abort();
            held->SaveFromMCS();
        }
        if (BMCSMemoryCheck(&folder) != 0) std::abort();
    }
    {
        EZettelDocument worksheet;
        worksheet.ownsRows = 1;
        EZettelContainer* strip = EZettelContainer::Factory(code);
        if (document) strip->SetDocument(document);
        worksheet.Append(strip);
        (void)Written(&worksheet);
    }
    return 0;
}
