// Documents and their hot links as a document stream holds them: the
// document frame (version and hot-link list), hot-link servers, text and
// math clients and the linked strings, read as one object graph (documents
// of unknown kinds come back in their length envelope). The links are then
// brought up to date as after a load, and every object read is deleted
// exactly once by its owner: a document its listed links, a client its
// linked string, and this target whatever nothing holds.
#include <set>
#include <vector>

#include "FuzzSupport.h"
#include "apps/main/LinkableMathWindow.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/storage/MCSStore.h"
#include "core/streams/HotLinkFactory.h"
#include "core/streams/QDDocument.h"
#include "core/streams/QDHotLinkClient.h"
#include "core/streams/QDHotLinkServer.h"
#include "core/streams/QDReadFile.h"

namespace {

// A document of no data of its own: what is read is the base frame.
struct FrameDocument : QDDocument {
    static constexpr int kType = 77;
    int DocType() override { return kType; }
    int Version() override { return 1; }
};

struct LinkObjects : QDObjectFactory {
    QDSequenceableObject* CreateObjectOfType(int type) override {
        switch (type) {
        case FrameDocument::kType: return new FrameDocument;
        case QDHotLinkTextClient::kType: return new QDHotLinkTextClient;
        case QDHotLinkMathClient::kType: return new QDHotLinkMathClient;
        case LinkableMathString::kType: return new LinkableMathString;
        default: return nullptr;
        }
    }
    int Type() override { return 52; }
};

template <typename T>
T* as(void* element) {
    return dynamic_cast<T*>(static_cast<QDSequenceableObject*>(element));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        return true;
    }();
    (void)started;
    do_free_all();

    QDReadFile file(new fuzz::InputBackEnd(data, size, false));
    file.Set("document", "fuzz");
    file.m_factory.AddFactory(new HotLinkFactory);
    file.m_factory.AddFactory(new LinkObjects);
    // A stream holds a few documents one after another.
    for (int i = 0; i < 4 && file.IsNotError(); ++i)
        if (!file.ReadObject()) break;

    // Who owns what, taken before anything changes.
    std::set<QDSequenceableObject*> all;
    const QDMap& table = file.ObjectTable();
    for (int i = 0; i < table.GetSize(); ++i)
        if (table[i]) all.insert(static_cast<QDSequenceableObject*>(table[i]));
    std::vector<QDDocument*> documents;
    std::set<QDSequenceableObject*> listed;
    // What a list refused is the reader's, and goes with it after all this.
    std::set<QDSequenceableObject*> refused;
    for (int i = 0; i < file.Refused().GetSize(); ++i)
        refused.insert(static_cast<QDSequenceableObject*>(file.Refused()[i]));
    for (QDSequenceableObject* object : refused)
        if (auto* d = dynamic_cast<QDDocument*>(object))
            for (int i = 0; i < d->HotLinks().GetSize(); ++i)
                listed.insert(static_cast<QDSequenceableObject*>(d->HotLinks()[i]));
    for (QDSequenceableObject* object : all) {
        if (auto* d = dynamic_cast<QDDocument*>(object)) {
            documents.push_back(d);
            for (int i = 0; i < d->HotLinks().GetSize(); ++i)
                listed.insert(static_cast<QDSequenceableObject*>(d->HotLinks()[i]));
        }
    }
    std::vector<QDSequenceableObject*> unheld;  // deleted here, after the documents
    std::vector<QDLinkableObject*> unshown;     // linked strings no client holds
    for (QDSequenceableObject* object : all) {
        if (dynamic_cast<QDDocument*>(object) || listed.count(object)) continue;
        auto* linkable = dynamic_cast<QDLinkableObject*>(object);
        const bool linkEnd = as<QDHotLinkClient>(object) || as<QDHotLinkServer>(object);
        if (linkable && !linkEnd) {
            if (linkable->referenceCount == 0) unshown.push_back(linkable);
        } else {
            unheld.push_back(object);
        }
    }

    // As after a load: every link is brought up to date.
    if (file.IsNotError())
        for (QDDocument* d : documents) d->UpdateHotLinks();

    for (QDLinkableObject* l : unshown) delete l;
    for (QDDocument* d : documents) delete d;
    for (QDSequenceableObject* o : unheld) delete o;
    return 0;
}
